#include "ui/ClassicLook.h"
#include "ui/Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Whole device pixel ratios only; the rest of a screen's scale is left to the window, which
    // lays itself out for the screen's pixels per inch as classic desktop programs do.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    ClassicLook::apply(application);

    TForm1 Form1;
    Form1.showFramelessMaximized();
    return application.exec();
}
