#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// Case-insensitive comparison in the user's locale (ICU; the root collation
// when the locale is C/POSIX). Bytes are decoded as BytesToUtf8 does. ICU
// failures throw qv::Error.
class Collation {
public:
    // The collation of the user's locale, made on first use.
    static const Collation& User();
    // The collation of an ICU locale ("es", "ca"), same strength as User();
    // the root order when ICU has nothing for it.
    static std::shared_ptr<const Collation> ForLocale(const std::string& locale);

    // <0, 0, >0 like strcmp.
    int Compare(std::string_view a, std::string_view b) const;
    // Keys compare with memcmp/operator< exactly as Compare does.
    std::string SortKey(std::string_view text) const;
    // What decides its order: the locale ICU uses, its collation's version
    // and the strength. Orders made under another identity may differ.
    std::string Identity() const;
    // The same collation for another thread to use: threads do not share a
    // collator.
    std::shared_ptr<const Collation> Copy() const;

    ~Collation();
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

private:
    explicit Collation(const char* locale);
    struct Impl;
    explicit Collation(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace qv
