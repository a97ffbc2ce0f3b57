#include "engine/text/Collation.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unicode/ucol.h>

#include "base/Error.h"
#include "engine/text/StrUtil.h"

namespace qv {

namespace {

// The collation locale the POSIX way: LC_ALL, then LC_COLLATE, then LANG.
// We read the environment instead of calling setlocale so that the process
// locale stays as the rest of the program set it. Codeset and modifier are
// dropped ("de_DE.UTF-8@euro" -> "de_DE"); C and POSIX mean the root order.
std::string UserLocaleName()
{
    const char* value = nullptr;
    for (const char* var : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') {
            value = v;
            break;
        }
    }
    if (value == nullptr)
        return std::string();
    std::string name(value);
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return std::string(); // root
    return name;
}

// Decodes valid UTF-8 into UTF-16 (into out unless it is null) and gives the
// number of units; false, with nothing promised about out, when the text is
// not valid UTF-8. Accepts exactly what BytesToUtf8 keeps as UTF-8.
bool DecodeUtf8(std::string_view s, UChar* out, std::size_t& units)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    // ASCII inline; longer sequences checked by the shared rule.
    std::size_t o = 0;
    for (std::size_t i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            if (out)
                out[o] = static_cast<UChar>(c);
            ++o;
            ++i;
            continue;
        }
        uint32_t cp;
        const std::size_t len = Utf8Sequence(s, i, cp);
        if (len == 0)
            return false;
        if (cp >= 0x10000) {
            if (out) {
                out[o] = static_cast<UChar>(0xD800 + ((cp - 0x10000) >> 10));
                out[o + 1] = static_cast<UChar>(0xDC00 + (cp & 0x3FF));
            }
            o += 2;
        } else {
            if (out)
                out[o] = static_cast<UChar>(cp);
            ++o;
        }
        i += len;
    }
    units = o;
    return true;
}

// Text as UTF-16 for ICU, on the stack for the usual short word. Valid UTF-8
// is decoded as UTF-8, anything else as Latin-1 (as BytesToUtf8 does).
class U16Text {
public:
    explicit U16Text(std::string_view s)
    {
        // UTF-8 never needs more UTF-16 units than it has bytes; Latin-1 needs as many.
        UChar* out = s.size() <= kInline ? inline_ : (heap_ = std::make_unique<UChar[]>(s.size())).get();
        data_ = out;
        if (!DecodeUtf8(s, out, size_)) {
            for (std::size_t i = 0; i < s.size(); ++i)
                out[i] = static_cast<unsigned char>(s[i]);
            size_ = s.size();
        }
    }
    U16Text(const U16Text&) = delete;
    U16Text& operator=(const U16Text&) = delete;

    const UChar* data() const { return data_; }
    int32_t size() const { return static_cast<int32_t>(size_); }

private:
    static constexpr std::size_t kInline = 128;
    UChar inline_[kInline];
    std::unique_ptr<UChar[]> heap_;
    const UChar* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace

struct Collation::Impl {
    struct Close {
        void operator()(UCollator* c) const { ucol_close(c); }
    };
    std::unique_ptr<UCollator, Close> coll;
};

Collation::Collation(const char* locale) : impl_(std::make_unique<Impl>())
{
    UErrorCode status = U_ZERO_ERROR;
    impl_->coll.reset(ucol_open(locale, &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        impl_->coll.reset(ucol_open("", &status));
    }
    if (U_FAILURE(status) || !impl_->coll)
        throw Error(std::string("cannot open the collation: ") + u_errorName(status));
    // Secondary strength: case ignored, accents count.
    ucol_setStrength(impl_->coll.get(), UCOL_SECONDARY);
}

Collation::Collation(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Collation::~Collation() = default;

std::shared_ptr<const Collation> Collation::Copy() const
{
    UErrorCode status = U_ZERO_ERROR;
    auto impl = std::make_unique<Impl>();
    impl->coll.reset(ucol_clone(impl_->coll.get(), &status));
    if (U_FAILURE(status) || !impl->coll)
        throw Error(std::string("cannot copy the collation: ") + u_errorName(status));
    return std::shared_ptr<const Collation>(new Collation(std::move(impl)));
}

std::string Collation::Identity() const
{
    UErrorCode status = U_ZERO_ERROR;
    const char* locale = ucol_getLocaleByType(impl_->coll.get(), ULOC_ACTUAL_LOCALE, &status);
    std::string id = U_SUCCESS(status) && locale != nullptr ? locale : "?";
    UVersionInfo version;
    ucol_getVersion(impl_->coll.get(), version);
    for (uint8_t v : version)
        id += "." + std::to_string(v);
    id += "/" + std::to_string(static_cast<int>(ucol_getStrength(impl_->coll.get())));
    return id;
}

const Collation& Collation::User()
{
    static const Collation user(UserLocaleName().c_str());
    return user;
}

std::shared_ptr<const Collation> Collation::ForLocale(const std::string& locale)
{
    return std::shared_ptr<const Collation>(new Collation(locale.c_str()));
}

int Collation::Compare(std::string_view a, std::string_view b) const
{
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r;
    if (IsUtf8(a) && IsUtf8(b)) {
        r = ucol_strcollUTF8(impl_->coll.get(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                             static_cast<int32_t>(b.size()), &status);
    } else {
        const U16Text ua(a), ub(b);
        r = ucol_strcoll(impl_->coll.get(), ua.data(), ua.size(), ub.data(), ub.size());
    }
    if (U_FAILURE(status))
        throw Error(std::string("collation failed: ") + u_errorName(status));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

std::string Collation::SortKey(std::string_view text) const
{
    const U16Text u(text);
    uint8_t buf[256];
    const int32_t need = ucol_getSortKey(impl_->coll.get(), u.data(), u.size(), buf, sizeof buf);
    if (need <= 0)
        throw Error("collation failed: no sort key");
    // The key ends with a NUL that never occurs inside it; leave it out so that
    // std::string comparison orders keys as memcmp over the full keys would.
    if (static_cast<std::size_t>(need) <= sizeof buf)
        return std::string(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(need - 1));
    std::string key(static_cast<std::size_t>(need), '\0');
    ucol_getSortKey(impl_->coll.get(), u.data(), u.size(), reinterpret_cast<uint8_t*>(key.data()), need);
    key.pop_back();
    return key;
}

} // namespace qv
