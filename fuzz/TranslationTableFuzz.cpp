// libFuzzer target for the translation tables: whatever a downloaded table holds, reading it ends,
// keeps keys upper-cased, and translating its keys with placeholders in them ends too, without a
// crash.
//
// The input is cut into the selected, fallback and templates texts at its first two 0x00 bytes.

#include "platform_if/log/ConsoleLog.h"
#include "toolkit/translation/CsvTableReader.h"
#include "toolkit/translation/FormatChecker.h"
#include "toolkit/translation/LokaliseTableReader.h"
#include "toolkit/translation/PlaceholderScanner.h"
#include "toolkit/translation/TableSink.h"
#include "toolkit/translation/TranslatorFactory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Norvale::Translation;

// Lines skipped by the readers are logged: keep the fuzzer's output for its own findings.
class QuietLog : public Engine::ILogBackend {
  public:
    Engine::StackTrace CaptureStackTrace(int, int) const override { return {}; }
    void Write(const Engine::LogMessage&) override {}
};

class CheckingSink : public TableSink {
  public:
    void Set(std::string key, std::string text) override {
        keys.push_back(key);
        for (const char c : key) {
            if (c >= 'a' && c <= 'z') std::abort();
        }
        ScanAll(text);
    }
    void Skip(std::string_view) override {}

    std::vector<std::string> keys;

    static void ScanAll(std::string_view text) {
        std::size_t from = 0;
        for (auto match = FindPlaceholder(text, from); match.HasValue();
             match = FindPlaceholder(text, from)) {
            const auto& found = match.Value();
            if (found.Length == 0 || found.Offset < from ||
                found.Offset + found.Length > text.size())
                std::abort();
            if (text.substr(found.Offset, found.Length) != found.Value.Text()) std::abort();
            from = found.Offset + found.Length;
        }
    }
};

std::vector<std::string_view> Texts(std::string_view input) {
    std::vector<std::string_view> texts;
    for (int i = 0; i < 2; ++i) {
        const auto cut = input.find('\0');
        texts.push_back(input.substr(0, cut));
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    }
    texts.push_back(input);
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto texts = Texts(input);
    CheckingSink sink;
    FormatChecker().IsLocalizationFormat(texts[0], texts[1]);
    ReadCsvTables(texts, sink);
    ReadLokaliseTables(texts, sink);
    CheckingSink::ScanAll(input);

    static const auto installed = Engine::ConsoleLog::InstallBackend(std::make_shared<QuietLog>());
    (void)installed;
    const std::string selected(texts[0]), fallback(texts[1]), templates(texts[2]);
    const auto translator = TranslatorFactory::Create(selected, fallback, templates);
    for (std::size_t i = 0; i < sink.keys.size() && i < 64; ++i) {
        translator->TranslateByPosition(sink.keys[i], {sink.keys[i], 1});
    }
    return 0;
}
