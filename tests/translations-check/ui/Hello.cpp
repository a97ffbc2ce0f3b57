#include <QCoreApplication>

void Hello()
{
    QCoreApplication::translate("Hello", "Not translated yet");
    QCoreApplication::translate("Hello", "%1 of %2");
    QCoreApplication::translate("Hello", "&Open");
}
