/*
 * Drives skin controls on shown forms by pointer and key, and checks what comes of it: clicks, a
 * moved slider, a followed link, a new window size. Input takes effect some time after it is sent,
 * so these tests poll with WaitFor before they go on. Handlers append words to a list, whose order
 * tells which control was reached and when. The last two tests look at screenshots and message
 * boxes instead.
 */
#include "support/Desktop.h"
#include "controls/ExtProgressBar.h"
#include "controls/LCDLabel.h"
#include "controls/MinMax.h"
#include "controls/PxfLabel.h"
#include "controls/QCoolForm.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "controls/URLLabel.h"
#include "support/Windows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QWidget>

/// Stands in for the desktop's browser.
class TBrowser : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its name, which is why Open must be invokable. The registration is
    // global and holds this object's address, so the destructor has to take it back.
    TBrowser() { QDesktopServices::setUrlHandler("http", this, "Open"); }
    ~TBrowser() override { QDesktopServices::unsetUrlHandler("http"); }

    Q_INVOKABLE void Open(const QUrl& url) { Opened.append(url.toString()); }

    QStringList Opened;
};

TEST(SkinControls, WorkOnAShapedFormThatLetsOtherClicksThrough)
{
    QStringList clicks;
    const auto makeForm = [&](const QString& name) {
        auto form = MakeOwned<TForm>();
        form->SetBorderStyle(TForm::bsNone);
        form->SetBounds({100, 100, 300, 200});
        form->OnClick = [&clicks, name](TObject*) { clicks += name; };
        return form;
    };
    // Both forms have the same bounds and this one is shown first, so it lies right under the
    // shaped one and gets what falls through.
    const auto behind = makeForm("behind");
    const auto form = makeForm("shaped");

    auto* button = new TTransparentButton(form.get());
    button->SetParent(form.get());
    button->Move({10, 10});
    button->SetCaption("&Play");
    button->OnClick = [&](TObject*) { clicks += "button"; };
    auto* slider = new TSlider(form.get());
    slider->SetParent(form.get());
    slider->SetBounds({10, 60, 231, 24});

    QImage mask(300, 200, QImage::Format_RGB32);
    mask.fill(Qt::white);
    // Rows 0 to 99 are black and stay part of the window; the white rows 100 to 199 are cut away,
    // as the last click below shows.
    TCanvas(&mask).FillRect({0, 0, 300, 100}, clBlack);
    auto* shaper = new TQCoolForm(form.get());
    shaper->Mask()->Bitmap()->SetImage(mask);
    shaper->SetMasked(true);
    ShowAndWait(behind.get());
    ShowAndWait(form.get());

    // The drag of 105 pixels ends at 50. Waiting for the end of the tracking as well keeps the key
    // that follows out of the drag.
    PointerDrag(slider->ClientToScreen({9, 12}), slider->ClientToScreen({114, 12}));
    EXPECT_TRUE(WaitFor([&] { return slider->Value() == 50 && !slider->ThumbTracking(); }));
    SendKey("Right");
    EXPECT_TRUE(WaitFor([&] { return slider->Value() == 60; }));
    // The accelerator of &Play reaches the button though the slider had the last input, and gives
    // the first "button" of the result.
    SendKey("p");
    EXPECT_TRUE(WaitFor([&] { return !clicks.isEmpty(); }));

    // The points lie on the button, on the bare black part and on the white part. Waiting for one
    // more word after each click keeps the words in order.
    for (const QPoint point : {QPoint(20, 20), QPoint(150, 20), QPoint(150, 130)}) {
        const qsizetype before = clicks.size();
        PointerClick(form->ClientToScreen(point));
        ASSERT_TRUE(WaitFor([&] { return clicks.size() > before; }));
    }
    EXPECT_EQ(clicks.join(' '), "button button shaped behind");
}

TEST(SkinControls, LabelsBarsAndTheSizeLimiterAnswerThePointer)
{
    QStringList events;
    const auto form = MakeOwned<TForm>();
    form->SetBorderStyle(TForm::bsSizeable);
    form->SetBounds({100, 100, 400, 300});
    const auto note = [&events](const QString& event) { return [&events, event](auto...) { events += event; }; };

    auto* font = new TPxfFont(form.get());
    font->PxfStrukt()->LoadFromResource("AMIGAFONT");
    auto* songText = new TPxfLabel(form.get());
    songText->SetFont(font);
    songText->SetCaption("Björk");
    songText->SetParent(form.get());
    songText->Move({10, 10});
    songText->OnMouseEnter = note("enter");
    songText->OnMouseLeave = note("leave");
    songText->OnClick = note("song");
    auto* time = new TLCDLabel(form.get());
    time->SetParent(form.get());
    time->Move({10, 40});
    time->OnClick = note("time");
    auto* level = new TExtProgressBar(form.get());
    level->SetParent(form.get());
    level->SetBounds({10, 90, 16, 78});
    level->OnMouseDown = note("level");
    auto* link = new TlkURLLabel(form.get());
    link->SetParent(form.get());
    link->Move({60, 90});
    link->SetLabelType(TlkURLLabel::Link);
    link->SetURL("example.com/quor");
    auto* limiter = new TMinMax(form.get());
    limiter->SetParent(form.get());
    limiter->MinTrackSize()->SetX(300);
    limiter->MinTrackSize()->SetY(250);
    limiter->SetOptions({TMinMax::opAllowResize, TMinMax::opMinTrackSize});
    const TBrowser browser;
    ShowAndWait(form.get());

    PointerTo(songText->ClientToScreen({4, 4}));
    ASSERT_TRUE(WaitFor([&] { return events.contains("enter"); }));
    for (const TControl* control : QList<TControl*>{songText, time, level})
        PointerClick(control->ClientToScreen({4, 4}));
    PointerClick(link->ClientToScreen({4, 4}));
    // The link adds no word to the events. It is clicked last, so once the browser has its
    // address, the clicks before it have been handled too.
    ASSERT_TRUE(WaitFor([&] { return !browser.Opened.isEmpty(); }));
    EXPECT_EQ(events.join(' '), "enter song leave time level");
    EXPECT_EQ(browser.Opened, QStringList{"http://example.com/quor"});

    // A click that is seen after the drag shows that the drag has been seen too.
    const auto dragCorner = [&](QPoint distance) {
        const QPoint corner = form->Bounds().bottomRight() - QPoint(1, 1);
        PointerDrag(corner, corner + distance);
        const qsizetype before = events.size();
        PointerClick(time->ClientToScreen({4, 4}));
        EXPECT_TRUE(WaitFor([&] { return events.size() > before; }));
        return form->Bounds().size();
    };
    // 400 by 300 less 150 each way would be 250 by 150, which the minimum raises to 300 by 250.
    // Without options the size is locked, and with opAllowResize alone the form grows freely by
    // 50.
    EXPECT_EQ(dragCorner({-150, -150}), QSize(300, 250));
    limiter->SetOptions({});
    EXPECT_EQ(dragCorner({50, 50}), QSize(300, 250));
    form->SetBorderStyle(TForm::bsSizeToolWin);
    limiter->SetOptions(TMinMax::opAllowResize);
    EXPECT_EQ(dragCorner({50, 50}), QSize(350, 300));
}

// As a morph load does: the background shrinks, a control paints at once, and the form gets its size back.
TEST(SkinControls, FormWhoseSizeComesBackInOneHandlerShowsItsNewBackgroundWhole)
{
    constexpr QRgb OldColor = 0xFFC08010;
    const auto form = MakeOwned<TForm>();
    form->SetBorderStyle(TForm::bsNone);
    form->SetColor(clBlack);
    form->Move({100, 100});
    auto* shaper = new TQCoolForm(form.get());
    QImage background(330, 190, QImage::Format_RGB32);
    background.fill(OldColor);
    shaper->PPicture()->Bitmap()->SetImage(background);
    auto* time = new TLCDLabel(form.get());
    time->SetParent(form.get());
    ShowAndWait(form.get());
    const QRect window = form->Bounds();
    // The pixel at (320, 180) lies outside the 286 by 123 that the picture shrinks to, so the old
    // colour has to be there first for the last check to mean anything.
    ASSERT_TRUE(WaitFor([&] { return Screenshot(window).pixel(320, 180) == OldColor; }));

    // These steps run without a return to the event loop, and the window ends with the size it
    // had. An area left unpainted would still show the old colour.
    shaper->PPicture()->Bitmap()->SetSize({286, 123});
    shaper->ClearPicture();
    time->SetCaption("03:45");
    form->SetSize(window.size());
    EXPECT_TRUE(WaitFor([&] { return !Contains(Screenshot(window), OldColor); }));
}

TEST(SkinControls, ALongMaskScanShowsANoticeWithoutButtonsUntilItEnds)
{
    const auto form = MakeOwned<TForm>();
    form->SetBorderStyle(TForm::bsNone);
    form->SetBounds({100, 100, 300, 200});
    ShowAndWait(form.get());
    // The finest pattern, as large as a mask may be, takes far longer to scan than the notice waits.
    QImage mask(4000, 3000, QImage::Format_Mono);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, (x ^ y) & 1);
    }
    const auto notices = [] {
        QList<QMessageBox*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                shown.append(box);
        }
        return shown;
    };
    QStringList seen;
    QTimer looking;
    // SetImage below returns when the scan is over, so the timer can fire in between only because
    // the scan handles events while it works. What was on the screen is noted as text, since the
    // box is gone afterwards.
    QObject::connect(&looking, &QTimer::timeout, [&] {
        for (const QMessageBox* box : notices()) {
            seen.append(QString("%1: %2, %3 buttons, %4")
                            .arg(box->windowTitle(), box->text())
                            .arg(box->buttons().size())
                            .arg(box->windowFlags().testFlag(Qt::FramelessWindowHint) ? "framed by us"
                                                                                      : "framed by the desktop"));
        }
    });
    looking.start(1);

    auto* shaper = new TQCoolForm(form.get());
    shaper->Mask()->Bitmap()->SetImage(QImage(mask));
    looking.stop();

    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), "Information: Please Wait... the mask is being updated, 0 buttons, framed by us");
    EXPECT_TRUE(notices().isEmpty());
}

#include "DesktopTest.moc"
