#include "toolkit/translation/CsvTableReader.h"

#include "toolkit/translation/KeyCase.h"
#include "toolkit/translation/TableLines.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace Norvale::Translation {
namespace {

constexpr auto TextIdKey = CsvTable::TextIdKey;
constexpr auto TextIdQuotedKey = CsvTable::TextIdQuotedKey;
constexpr auto Spliter = CsvTable::Spliter;
// What joins a text and its continuation lines: a line feed, as on the phones.
constexpr std::string_view LineSeparator = "\n";

// Appends the inside of a CSV-quoted field to `text`; true when the field's closing quote was on
// this part (an odd run of quotes at its end), which is left out.
bool AppendQuoted(std::string_view part, std::string& text) {
    std::size_t trailingQuotes = 0;
    while (trailingQuotes < part.size() && part[part.size() - 1 - trailingQuotes] == '"') {
        ++trailingQuotes;
    }
    const bool closed = trailingQuotes % 2 == 1;
    if (closed) part.remove_suffix(1);
    for (std::size_t i = 0; i < part.size(); ++i) {
        text.push_back(part[i]);
        if (part[i] == '"' && i + 1 < part.size() && part[i + 1] == '"') ++i;
    }
    return closed;
}

class Reader {
  public:
    explicit Reader(TableSink& sink) : sink_(sink) {}

    void Line(std::string_view line) {
        if (line.empty()) return;
        if (line.starts_with(TextIdKey)) {
            KeyLine(line, false);
        } else if (line.starts_with(TextIdQuotedKey)) {
            KeyLine(line, true);
        } else if (hasKey_) {
            text_.append(LineSeparator);
            if (quoteOpen_) {
                quoteOpen_ = !AppendQuoted(line, text_);
            } else {
                text_.append(line);
            }
        }
    }

    void Finish() { Flush(); }

  private:
    void KeyLine(std::string_view line, bool quoted) {
        const auto firstSplit = line.find(Spliter);
        if (firstSplit == std::string_view::npos) return;
        auto key = line.substr(0, firstSplit);
        auto rest = line.substr(firstSplit + 1);
        auto text = rest.substr(0, rest.find(Spliter));

        Flush();
        hasKey_ = true;
        quoteOpen_ = false;
        text_.clear();
        if (quoted) {
            key.remove_prefix(1);
            if (key.ends_with('"')) key.remove_suffix(1);
            if (!text.empty()) text.remove_prefix(1);
            quoteOpen_ = !AppendQuoted(text, text_);
        } else {
            text_.assign(text);
        }
        key_ = ToUpperKey(key);
    }

    // Texts grow line by line; the entry is written once, when its last line has been read.
    void Flush() {
        if (hasKey_) sink_.Set(key_, text_);
    }

    TableSink& sink_;
    bool hasKey_ = false;
    bool quoteOpen_ = false;
    std::string key_;
    std::string text_;
};

}  // namespace

void ReadCsvTables(std::span<const std::string_view> languagesData, TableSink& sink) {
    Reader reader(sink);
    ForEachJoinedLine(languagesData, [&](std::string_view line) { reader.Line(line); });
    reader.Finish();
}

}  // namespace Norvale::Translation
