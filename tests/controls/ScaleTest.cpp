/*
 * Renders controls built from pixel art at scale factors 1, 2 and 1.5 and compares the pictures.
 * The fixture places them on a shown teal form, and a helper paints one control into an image as a
 * screen of that scale would.
 */
#include "controls/ExtProgressBar.h"
#include "controls/LCDLabel.h"
#include "controls/PxfLabel.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

/// The control as a screen with that scale factor shows it.
QImage Rendered(TControl* control, qreal scale)
{
    // Events still waiting in the queue are delivered first, so that the picture shows the control
    // after all its changes.
    QCoreApplication::sendPostedEvents();
    QImage image((QSizeF(control->Bounds().size()) * scale).toSize(), QImage::Format_RGB32);
    // With the ratio set, the painter works in the control's own units, and a width of 40 fills 60
    // pixels at 1.5. It goes back to 1 afterwards, because the result is compared pixel by pixel.
    image.setDevicePixelRatio(scale);
    // A pixel that the control fails to cover stays magenta and so shows up in the comparison.
    image.fill(Qt::magenta);
    control->Widget()->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

QSet<QRgb> ColorsOf(const QImage& image)
{
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y));
    }
    return colors;
}

class Scale : public testing::Test {
protected:
    Scale()
    {
        Form->SetBounds({100, 100, 400, 300});
        Form->SetColor(clTeal);
        ShowAndWait(Form.get());
    }

    template <typename T>
    T* Place(QPoint at)
    {
        auto* control = new T(Form.get());
        control->SetParent(Form.get());
        control->Move(at);
        return control;
    }

    TOwned<TForm> Form = MakeOwned<TForm>();
};

} // namespace

// Pixel art is made larger by repeating its pixels, never by blending them, and its pieces meet without a seam.
TEST_F(Scale, PixelArtStaysCrisp)
{
    auto* button = Place<TTransparentButton>({10, 10});
    QImage glyph(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        // Neighbouring pixels differ almost everywhere, so that blending them would make colours
        // that the glyph does not have.
        for (int x = 0; x < 32; ++x)
            glyph.setPixel(x, y, (x * y) % 7 == 0 ? qRgb(255, 0, 255) : qRgb(x * 8, y * 16, 90));
    }
    button->Glyph()->SetImage(glyph);
    button->SetFrameStyle(TTransparentButton::fsRegular);
    button->SetTransparent(false);
    auto* slider = Place<TSlider>({60, 10});
    slider->SetValue(40);
    auto* time = Place<TLCDLabel>({10, 60});
    time->SetCaption(" 03:45");
    time->SetPixelShape(LCD::Shaped);
    auto* level = Place<TExtProgressBar>({10, 100});
    level->SetPosition(60);
    auto* songText = Place<TPxfLabel>({10, 130});
    songText->SetFont(new TPxfFont(Form.get()));
    songText->Font()->PxfStrukt()->LoadFromResource("AMIGAFONT");
    songText->SetUnderline(true);
    songText->SetCaption("Björk - Jóga");

    for (TControl* control : QList<TControl*>{button, slider, time, level, songText}) {
        const QImage plain = Rendered(control, 1);
        // At 2 each pixel must become a block of 2 x 2, which is what scaled() makes by default,
        // as it does not smooth.
        EXPECT_EQ(Rendered(control, 2), plain.scaled(plain.size() * 2)) << ClassName(control).toStdString();
        // At 1.5 some pixels are repeated and others are not, so only the colours are compared:
        // blending would add a new one.
        EXPECT_TRUE(ColorsOf(plain).contains(ColorsOf(Rendered(control, 1.5)))) << ClassName(control).toStdString();
    }
}
