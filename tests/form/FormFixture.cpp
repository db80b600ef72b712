/*
 * Brings up a real maximized form for each test, waits until it is exposed and settled, and drives
 * it with mouse events sent to its window. The global JForm points at the form while a test runs
 * and is cleared before the form is destroyed. Screen size and pixel ratio come from the
 * environment, with 1024 by 768 and 1 when unset.
 */
#include "FormFixture.h"

#include "Settle.h"
#include "platform/Application.h"

#include <QFile>
#include <QTest>
#include <QWindow>

void FormTest::SetUp() {
    FirstPaintDone = 0;
    Form = std::make_unique<TJForm>();
    JForm = Form.get();
    Form->setWindowState(Qt::WindowMaximized);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Settle();
}

void FormTest::TearDown() {
    JForm = nullptr;
    Form.reset();
}

void FormTest::Settle() {
    ::Settle(*Form);
}

// Tag counts the design run's steps, so clearing it makes the next run begin at step 1 and not
// carry on.
void FormTest::StopTimers() {
    Form->Timer1->SetEnabled(false);
    Form->Timer2->SetEnabled(false);
    Form->Timer2->Tag = 0;
}

void FormTest::ClickAt(QPoint clientPos) {
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, clientPos);
    Settle();
}

void FormTest::Click(QWidget* control) {
    ClickAt(control->mapTo(Form.get(), control->rect().center()));
}

TColor FormTest::PixelAt(int x, int y) const {
    const TScale s = Form->PageScale();
    return FromPixel(
        Form->PageImage().pixel(static_cast<int>(s.Device(x)), static_cast<int>(s.Device(y))));
}

double TestDevicePixelRatio() {
    bool ok = false;
    const double dpr = qEnvironmentVariable("LUMIGRAM_TEST_DPR").toDouble(&ok);
    return ok && dpr > 0 ? dpr : 1.0;
}

QSize TestScreenSize() {
    const QList<QByteArray> sides = qgetenv("LUMIGRAM_TEST_SCREEN").split('x');
    if (sides.size() == 2) {
        return {sides[0].toInt(), sides[1].toInt()};
    }
    return {1024, 768};
}

QString SourceFile(const char* path) {
    QFile f(QStringLiteral(LUMIGRAM_SOURCE_DIR "/") + QLatin1String(path));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
