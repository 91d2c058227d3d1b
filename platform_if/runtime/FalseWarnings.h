#pragma once
// Silences one warning of GCC's that is known to be false, around the statements that draw it,
// and nothing on other compilers (which do not know these warnings and would warn about the
// silencing itself). Every use says in a line why the warning is false there.
//
//   NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict")
//   label->SetText("x" + std::to_string(amount));
//   NORVALE_FALSE_GCC_WARNING_END

#if defined(__GNUC__) && !defined(__clang__)
#define NORVALE_PRAGMA(text) _Pragma(#text)
#define NORVALE_FALSE_GCC_WARNING_BEGIN(warning) \
    _Pragma("GCC diagnostic push") NORVALE_PRAGMA(GCC diagnostic ignored warning)
#define NORVALE_FALSE_GCC_WARNING_END _Pragma("GCC diagnostic pop")
// GCC 12 at -O3 warns on `"literal" + temporary std::string` (an insert at position 0) with
// -Wrestrict or -Wstringop-overflow, whichever its inlining reaches first, for lengths that
// cannot occur: both are silenced together.
#define NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN   \
    NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict") \
    NORVALE_PRAGMA(GCC diagnostic ignored "-Wstringop-overflow")
#define NORVALE_FALSE_GCC_CONCAT_WARNINGS_END NORVALE_FALSE_GCC_WARNING_END
#else
#define NORVALE_FALSE_GCC_WARNING_BEGIN(warning)
#define NORVALE_FALSE_GCC_WARNING_END
#define NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
#define NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
#endif
