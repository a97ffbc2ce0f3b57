// A tree whose translation has one fault of each kind the check must name.
#include <QCoreApplication>

int main()
{
    QCoreApplication::translate("Hello", "Fine");
    return 0;
}
