#pragma once
// Named options of the process's command line: "-level 3 -debug" gives level = "3" and
// debug = "". A value cannot start with "-": "-offset -5" makes two options, offset and 5.
//
//   Norvale::Arguments arguments;
//   int level = arguments.GetInt("level", 1);

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvale {

class Arguments {
  public:
    // The command line the platform gives (the program first). Throws
    // System::DuplicateKeyException when an option is given twice.
    Arguments();
    explicit Arguments(const std::vector<std::string>& commandLine);

    std::string GetString(const std::string& arg, const std::string& defaultValue) const;

    // The value as a 32-bit decimal integer (blanks around it and a sign allowed); 0 when it is
    // not one, the empty value included; defaultValue when the option is absent.
    std::int32_t GetInt(const std::string& arg, std::int32_t defaultValue) const;

    // True when the option is present, whatever its value.
    bool GetBool(const std::string& arg) const;

    static bool IsArg(std::string_view text) { return text.starts_with("-"); }
    static std::pair<std::string, std::string> KVP(std::string key, std::string value) {
        return {std::move(key), std::move(value)};
    }

  private:
    std::map<std::string, std::string, std::less<>> options_;
};

}  // namespace Norvale
