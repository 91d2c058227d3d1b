#pragma once
// The one text form of a caught error, used by the console line, the published event and the
// crash report alike.
//
//   ErrorText::FullTextOf(error)
//   // "System::InvalidOperationException: outer
//   //  ---> Norvale::Web::Client::Error::NetworkException: timed out
//   //    --- End of inner exception stack trace ---"

#include <exception>
#include <string>

namespace Norvale::Application::Errors::ErrorText {

// The failure's type name, ": " and its message, then each inner error (nested with
// std::throw_with_nested) after " ---> ", each closed by a line "   --- End of inner exception
// stack trace ---". A C++ failure records no stack trace of its own, so none follows. "" for a
// null error.
std::string FullTextOf(const std::exception_ptr& error);

}  // namespace Norvale::Application::Errors::ErrorText
