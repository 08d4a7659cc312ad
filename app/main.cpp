#include "ui/ClassicLook.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ClassicLook::prepare();
    QApplication application(argc, argv);
    ClassicLook::apply(application);

    TForm1 Form1;
    Form1.showFramelessMaximized();
    return application.exec();
}
