#include "ui/platform/Bytes.h"

#include "engine/text/StrUtil.h"

namespace qv {

QString FromBytes(std::string_view bytes)
{
    return QString::fromStdString(BytesToUtf8(bytes));
}

std::string ToBytes(const QString& text)
{
    return text.toStdString();
}

} // namespace qv
