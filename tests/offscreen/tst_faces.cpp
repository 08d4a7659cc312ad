// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/Image.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The faces are drawn from recordings of their SVG sources: played back, a recording gives the
// pixels Qt SVG draws from its source, at every size (a device pixel ratio is a size in device
// pixels: the window's 73 x 65 at 120 dpi is 91 x 81). A source changed and not recorded again
// (cmake --build build --target update_faces) fails here.
class TestFaces : public QObject
{
    Q_OBJECT

private slots:
    void recordingDrawsAsItsSource_data();
    void recordingDrawsAsItsSource();
};

void TestFaces::recordingDrawsAsItsSource_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QSize>("size");
    for (const char *face : {"smile", "frown"}) {
        const auto row = [face](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", face, what);
        };
        row("the window's size at 96 dpi") << face << QSize(73, 65);
        row("at 120 dpi") << face << QSize(91, 81);
        row("at 144 dpi") << face << QSize(110, 98);
        row("at twice the pixels") << face << QSize(146, 130);
        row("at three times") << face << QSize(219, 195);
        row("its source's own size") << face << QSize(217, 161);
        row("squeezed flat") << face << QSize(200, 9);
        row("one pixel") << face << QSize(1, 1);
    }
}

void TestFaces::recordingDrawsAsItsSource()
{
    QFETCH(QString, face);
    QFETCH(QSize, size);
    QWidget parent;
    parent.setAutoFillBackground(true);
    parent.setPalette(QPalette(QColor(255, 251, 240)));
    Image image(QStringLiteral(":/pictures/%1.face").arg(face), &parent);
    image.resize(size);
    const QImage played
        = image.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(image.isLoaded());

    QSvgRenderer source(QStringLiteral(CONTAFILA_SOURCE_DIR "/ui/pictures/%1.svg").arg(face));
    QVERIFY(source.isValid());
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(QColor(255, 251, 240));
    QPainter painter(&drawn);
    source.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn.size())));
    painter.end();
    QCOMPARE(played.size(), drawn.size());
    QCOMPARE(played, drawn);
}

QTEST_MAIN(TestFaces)

#include "tst_faces.moc"
