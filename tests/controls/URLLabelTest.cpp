/*
 * Follows a link label from its address through its look to what a click opens. TOpenedLinks
 * registers itself as Qt's handler for four URL schemes, so an opened address ends in a list and
 * not in a program. The environment prepares one desktop for the whole process, while the fixture
 * builds a new form and label for each test. The last test needs no label: it asks CanOpenLinks
 * about a registry in memory.
 */
#include "controls/URLLabel.h"

#include "platform/Registry.h"
#include "support/Windows.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

/// Stands in for the desktop's browser and mail program.
class TOpenedLinks : public QObject {
    Q_OBJECT

public:
    TOpenedLinks()
    {
        // Qt finds the handler by this name at run time, so Open must keep its name and stay
        // Q_INVOKABLE.
        for (const QString& scheme : FSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }

    ~TOpenedLinks() override
    {
        // Handlers are registered for the whole process, not for one test, so the object takes
        // them back when it ends.
        for (const QString& scheme : FSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void Open(const QUrl& url) { Addresses.append(url.toString()); }

    QStringList Addresses;

private:
    const QStringList FSchemes{"http", "https", "mailto", "file"};
};

namespace {

/// A desktop that has a browser and no mail program. Where the desktop keeps its applications is read once in a
/// process, at the first question about them, which any test that paints a link label may ask. So this desktop is
/// there before the first test.
class TDesktopWithABrowser : public testing::Environment {
public:
    void SetUp() override
    {
        MakeFile("data/applications/browser.desktop",
                 "[Desktop Entry]\nType=Application\nName=Browser\nExec=true %u\nMimeType=x-scheme-handler/http;\n");
        MakeFile("data/applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/http=browser.desktop\n");
        // This replaces the system's list of data folders, so a mail program installed there is
        // not found.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(TempPath("data")));
    }
};

// The initializer does the work: it registers the environment before main starts the tests.
// Googletest owns the object and deletes it.
[[maybe_unused]] testing::Environment* const Desktop = testing::AddGlobalTestEnvironment(new TDesktopWithABrowser);

class URLLabel : public testing::Test {
protected:
    URLLabel()
    {
        Form->SetBounds({0, 0, 400, 100});
        Label->SetParent(Form.get());
    }

    bool LooksLikeLink() const { return Label->Cursor() == 8888 && Label->Font()->Style() == TFont::fsUnderline; }

    TOpenedLinks Opened;
    // Form must be declared before Label, whose initializer already uses it.
    TOwned<TForm> Form = MakeOwned<TForm>();
    TlkURLLabel* Label = new TlkURLLabel(Form.get());
};

} // namespace

TEST_F(URLLabel, OpensOnlyWebAndMailAddresses)
{
    const struct {
        QString Written, Kept, Opened;
    } cases[] = {
        {"HTTP://example.com", "example.com", "http://example.com"},
        {"MailTo:ada@example.com", "ada@example.com", "mailto:ada@example.com"},
        {"ada", "ada", "mailto:ada"},
        {"example.com/@ada", "example.com/@ada", "http://example.com/@ada"},
        {"https://example.com/a", "https://example.com/a", "https://example.com/a"},
        {"file:///bin/sh", "file:///bin/sh", "http://file///bin/sh"},
        {"/bin/sh", "/bin/sh", "http:///bin/sh"},
    };
    // With the default type, the mailto rows would depend on a mail program, which this desktop
    // lacks.
    Label->SetLabelType(TlkURLLabel::Link);
    for (const auto& [written, kept, opened] : cases) {
        Label->SetURL(written);
        Label->Click();
        EXPECT_EQ(Label->URL(), kept);
        // The exchange empties the list, so a row is compared with its own click alone.
        EXPECT_EQ(std::exchange(Opened.Addresses, {}), QStringList{opened});
    }
}

TEST_F(URLLabel, ShowsTheAddressUntilItHasACaption)
{
    Label->SetLinkType(Links::mailto);
    Label->SetShowPrefix(true);
    EXPECT_EQ(Label->Caption(), "mailto:someone@example.com");

    // Setting the very text that is shown still counts as giving a caption: from here on a new
    // address changes the hint and leaves the caption.
    Label->SetCaption(Label->Caption());
    Label->SetURL("ada@example.com");
    EXPECT_EQ(Label->Caption(), "mailto:someone@example.com");
    EXPECT_EQ(Label->Hint(), "mailto:ada@example.com");
    Label->SetURLAsHint(false);
    EXPECT_EQ(Label->Hint(), "");
}

TEST_F(URLLabel, IsALinkWhereTheDesktopCanOpenIt)
{
    int clicks = 0;
    Label->OnClick = [&](TObject*) { ++clicks; };
    ShowAndWait(Form.get());
    ClickMouse(Label);
    EXPECT_TRUE(LooksLikeLink());

    Label->SetLinkType(Links::mailto);
    // The look may follow the link type with a delay. The second click proves something only once
    // the label has stopped being a link: it still calls OnClick but opens nothing, hence two
    // clicks and one address.
    ASSERT_TRUE(WaitFor([&] { return Label->Cursor() == crDefault; }));
    ClickMouse(Label);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Opened.Addresses, QStringList{"http://www.example.com"});
}

TEST_F(URLLabel, TakesOnItsFontsWhenTheLabelTypeChanges)
{
    // A change to the link font does not reach the font in use, which stays blue. Red appears when
    // the label type is next set to Link.
    Label->LinkFont()->SetColor(clRed);
    EXPECT_EQ(Label->Font()->Color(), clBlue);

    Label->SetLabelType(TlkURLLabel::Passive);
    Label->Click();
    EXPECT_FALSE(LooksLikeLink());
    EXPECT_EQ(Opened.Addresses, QStringList());

    Label->SetLabelType(TlkURLLabel::Link);
    EXPECT_EQ(Label->Font()->Color(), clRed);
}

TEST(Links, WebLinksNeedACommandForBothExtensions)
{
    TMemoryRegistry classes;
    // The two extensions take different ways to a command: .html names the class page, which has
    // one, while .htm gets its command directly below its own key.
    classes.WriteString(".html", {}, "page");
    classes.WriteString("page\\shell\\open\\command", {}, "browser");
    EXPECT_FALSE(CanOpenLinks(classes, Links::http));

    classes.WriteString(".htm\\shell\\open\\command", {}, "browser");
    EXPECT_TRUE(CanOpenLinks(classes, Links::http));
}

#include "URLLabelTest.moc"
