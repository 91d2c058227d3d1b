#pragma once
// Received text as UTF-8 decoding gives it: every byte sequence that is not UTF-8 becomes the
// replacement character U+FFFD, so that a message never carries invalid text further (into a log
// line or a parser).

#include <string>

namespace Norvale::Features::Gameplay::Infrastructure {

// In place; text that is already valid is left untouched, without allocating.
void MakeValidUtf8(std::string& text);

}  // namespace Norvale::Features::Gameplay::Infrastructure
