/*
 * Works an X desktop from outside by running command-line tools and reading what they print.
 * Pointer and key functions go through Xdotool, and the window ids it gives are passed on to
 * xwininfo and xprop. Pictures are taken from the root window, so they show what is really on the
 * screen.
 */
#include "support/Desktop.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

QStringList MoveCommand(QPoint point)
{
    return {"mousemove", QString::number(point.x()), QString::number(point.y())};
}

int NumberAfter(const QString& text, const QString& label)
{
    // Without a match the captured text is empty and the result 0.
    return QRegularExpression(label + R"(:\s+(-?\d+))").match(text).captured(1).toInt();
}

} // namespace

QString Xdotool(const QStringList& arguments)
{
    return RunProgram("xdotool", arguments).trimmed();
}

void PointerTo(QPoint point)
{
    Xdotool(MoveCommand(point));
}

void PointerClick(QPoint point, int button)
{
    Xdotool(MoveCommand(point) << "click" << QString::number(button));
}

void PointerDrag(QPoint from, QPoint to)
{
    Xdotool(MoveCommand(from) << "mousedown" << "1");
    // The stop halfway gives the window a move with the button down before the pointer arrives.
    PointerTo((from + to) / 2);
    PointerTo(to);
    Xdotool({"mouseup", "1"});
}

void SendKey(const QString& key)
{
    Xdotool({"key", key});
}

void SendText(const QString& text)
{
    // The two dashes end the options, so text that starts with a dash is typed too.
    Xdotool({"type", "--", text});
}

TWindowId FindWindow(const QString& title)
{
    try {
        // The search fails when nothing matches, which RunProgram raises as an error. Other
        // failures of xdotool end up as "no window" as well.
        return Xdotool({"search", "--onlyvisible", "--limit", "1", "--name", title});
    } catch (const Exception&) {
        return {};
    }
}

TWindowId AwaitWindow(const QString& title)
{
    TWindowId window;
    // The condition stores the id it tests, so the window found last is the one returned.
    if (!WaitFor([&] { return !(window = FindWindow(title)).isEmpty(); }))
        throw Exception(QString("No window \"%1\" came up").arg(title));
    return window;
}

TWindowId ActiveWindow()
{
    // With -f the focused window itself is given, even when it is not a top-level one.
    return Xdotool({"getwindowfocus", "-f"});
}

TWindowId IdOf(const QWidget& window)
{
    return QString::number(window.winId());
}

QRect WindowRect(const TWindowId& window)
{
    const QString info = RunProgram("xwininfo", {"-id", window});
    return {NumberAfter(info, "Absolute upper-left X"), NumberAfter(info, "Absolute upper-left Y"),
            NumberAfter(info, "Width"), NumberAfter(info, "Height")};
}

QString WindowProperty(const TWindowId& window, const QString& name)
{
    return RunProgram("xprop", {"-id", window, name}).trimmed();
}

QImage Screenshot(const QRect& rect)
{
    const QImage screen =
        QImage::fromData(RunProgram("import", {"-silent", "-window", "root", "-depth", "8", "ppm:-"}));
    // An empty rectangle makes copy take the whole image.
    return screen.convertToFormat(QImage::Format_RGB32).copy(rect);
}

bool Contains(const QImage& image, QRgb color)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        // Whole 32-bit pixels are compared and RGB32 holds FF as alpha, so the colour must be
        // opaque, as qRgb makes it.
        if (std::find(row, row + pixels.width(), color) != row + pixels.width())
            return true;
    }
    return false;
}
