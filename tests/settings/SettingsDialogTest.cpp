/*
 * Drives the settings dialog with simulated clicks over a file-type registrar that writes into an
 * in-memory store. Each test checks the dialog's fixed layout or what OK and Cancel leave in that
 * store. The fixture shows an owner window, builds the dialog as its child, and hands it the
 * registrar and a program path. Each test then opens the dialog without blocking, sets the two
 * boxes and presses a button. Opening the dialog again reads the boxes back from the store, so a
 * second Open() shows what the first press wrote. The store also counts announcements, which tests
 * use to see whether a change was reported.
 */
#include "MemoryStore.h"
#include "uRegistryFileTypes.h"
#include "udlgSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The options dialog over the registry registration of a tree in memory, shown without blocking
// (open() instead of exec()) and driven by clicks.
class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The owner gets a fixed place and is shown first, so the dialog's centring can be
        // measured against its frame. The dialog is its child and goes away with it.
        owner.setGeometry(100, 80, 700, 450);
        owner.show();
        dlg = new TdlgSettings(&owner);
        dlg->SetRegistrar(&registrar);
        dlg->SetExePath(kExe);
    }

    void Open() {
        // open() returns at once, so the helper waits until the window is exposed before any click
        // is sent. A failed ASSERT here returns only from this helper.
        dlg->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    }
    // Sets the boxes by clicking where they differ, then presses `button`.
    void Apply(bool tlp, bool tlc, QPushButton* button) {
        // A box is clicked only when its state differs from the wanted one, because a click always
        // toggles it. Clicking every box would flip one that was already right.
        for (auto [box, want] :
             {std::pair{dlg->cbLinkedTLP, tlp}, std::pair{dlg->cbLinkedTLC, tlc}})
            if (box->isChecked() != want) QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        // Both OK and Cancel are expected to close the dialog, so it is no longer visible once the
        // press is handled.
        EXPECT_FALSE(dlg->isVisible());
    }
    std::pair<bool, bool> Boxes() const {
        return {dlg->cbLinkedTLP->isChecked(), dlg->cbLinkedTLC->isChecked()};
    }

    const QString kExe = QStringLiteral("C:\\Programme\\Rechner\\Rechner.exe");
    QWidget owner;
    TdlgSettings* dlg = nullptr;
    TMemoryStore store;
    // Declared after the store, because members are built in declaration order and the registrar
    // is constructed from the store.
    TRegistryFileTypeRegistrar registrar{store};
};

TEST_F(SettingsDialogTest, LayoutCaptionsAndPlainButtons) {
    Open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Optionen"));
    EXPECT_EQ(dlg->size(), QSize(193, 112));
    EXPECT_EQ(dlg->font().pointSize(), 8);
    EXPECT_EQ(dlg->grpFileTypes->title(), QStringLiteral("Dateitypen"));
    EXPECT_EQ(dlg->grpFileTypes->geometry(), QRect(8, 8, 177, 65));
    EXPECT_EQ(dlg->cbLinkedTLP->text(), QStringLiteral("mit .tlp-Dateien verknüpfen"));
    EXPECT_EQ(dlg->cbLinkedTLP->parentWidget(), dlg->grpFileTypes);
    EXPECT_EQ(dlg->cbLinkedTLP->geometry(), QRect(8, 20, 157, 17));
    EXPECT_EQ(dlg->cbLinkedTLC->text(), QStringLiteral("mit .tlc-Dateien verknüpfen"));
    EXPECT_EQ(dlg->cbLinkedTLC->parentWidget(), dlg->grpFileTypes);
    EXPECT_EQ(dlg->cbLinkedTLC->geometry(), QRect(8, 40, 157, 17));
    EXPECT_EQ(dlg->btnOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(dlg->btnOK->geometry(), QRect(8, 79, 75, 25));
    EXPECT_EQ(dlg->btnCancel->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dlg->btnCancel->geometry(), QRect(110, 79, 75, 25));
    // Whichever font stands in for Tahoma, the captions are not cut off.
    for (QCheckBox* box : {dlg->cbLinkedTLP, dlg->cbLinkedTLC})
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
    // Neither button is default or auto-default, which is why Return at the end of this test has
    // no button to press.
    for (QPushButton* button : {dlg->btnOK, dlg->btnCancel}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
    // Centred on the main window.
    const QPoint offset = dlg->frameGeometry().center() - owner.frameGeometry().center();
    // The one-pixel tolerance allows for integer rounding when each frame's centre is computed.
    EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
    // Enter presses no button: the dialog stays open and nothing is written.
    QTest::keyClick(dlg, Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(store.announcements, 0);
}

TEST_F(SettingsDialogTest, OkRegistersCheckedTypesAndTheNextShowingReadsThemBack) {
    Open();
    EXPECT_EQ(Boxes(), std::pair(false, false));
    Apply(true, true, dlg->btnOK);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The expected command is the quoted program path followed by the quoted "%1" placeholder,
    // separated by a space.
    const QString command = QStringLiteral("\"") + kExe + QStringLiteral("\" \"%1\"");
    const std::pair<const char*, QString> values[] = {
        {".tlp", "Tolvar - Program"},
        {"Tolvar - Program", "Tolvar - Program"},
        {"Tolvar - Program\\DefaultIcon", kExe + ",1"},
        {"Tolvar - Program\\Shell\\Open\\Command", command},
        {".tlc", "TLC-Datei"},
        {"TLC-Datei", "TLC-Datei"},
        {"TLC-Datei\\DefaultIcon", kExe + ",1"},
        {"TLC-Datei\\Shell\\Open\\Command", command},
    };
    int withValue = 0;
    // Counting keys that carry a value checks that nothing beyond the eight listed pairs got one.
    // Keys without a value are not counted.
    for (const auto& key : store.keys)
        withValue += key.value.has_value();
    EXPECT_EQ(withValue, 8);
    for (const auto& [key, value] : values)
        EXPECT_EQ(store.ValueOf(QLatin1String(key)), value) << key;
    // Linking both types gave two announcements. Unlinking ".tlp" below adds one more, so the
    // count reaches 3.
    EXPECT_EQ(store.announcements, 2);

    Open();
    EXPECT_EQ(Boxes(), std::pair(true, true));
    // Unchecking ".tlp" takes its extension and type keys; ".tlc" stays.
    Apply(false, true, dlg->btnOK);
    EXPECT_FALSE(store.KeyExists(QStringLiteral(".tlp")));
    EXPECT_FALSE(store.KeyExists(QStringLiteral("Tolvar - Program")));
    EXPECT_FALSE(store.KeyExists(QStringLiteral("Tolvar - Program\\Shell\\Open\\Command")));
    EXPECT_EQ(store.ValueOf(QStringLiteral("TLC-Datei\\Shell\\Open\\Command")), command);
    EXPECT_EQ(store.announcements, 3);
    Open();
    EXPECT_EQ(Boxes(), std::pair(false, true));
}

TEST_F(SettingsDialogTest, AnotherProgramsExtensionIsShownCheckedAndLeftAloneWhileChecked) {
    // A foreign ".tlp" mapping and a ".tlc" key without a default value both show as checked.
    // Applying that same state writes no key and makes no announcement.
    store.Put(QStringLiteral(".tlp"), QStringLiteral("Other.Document"));
    store.Put(QStringLiteral("Other.Document\\DefaultIcon"), QStringLiteral("other.exe,0"));
    store.Put(QStringLiteral(".tlc"), std::nullopt); // no default value
    const auto before = store.keys;
    Open();
    EXPECT_EQ(Boxes(), std::pair(true, true));
    Apply(true, true, dlg->btnOK);
    EXPECT_EQ(store.keys, before);
    EXPECT_EQ(store.announcements, 0);

    // Unchecking takes the other program's keys; the key without a value stays.
    Open();
    // Both boxes are unchecked here, yet only ".tlp" and its type key go, giving two
    // announcements. The value-less ".tlc" key stays, so the next showing still marks ".tlc".
    Apply(false, false, dlg->btnOK);
    EXPECT_FALSE(store.KeyExists(QStringLiteral(".tlp")));
    EXPECT_FALSE(store.KeyExists(QStringLiteral("Other.Document")));
    EXPECT_TRUE(store.KeyExists(QStringLiteral(".tlc")));
    EXPECT_EQ(store.announcements, 2);
    Open();
    EXPECT_EQ(Boxes(), std::pair(false, true));
}

TEST_F(SettingsDialogTest, CancelChangesNothing) {
    store.Put(QStringLiteral(".tlp"), QStringLiteral("Tolvar - Program"));
    store.Put(QStringLiteral("Tolvar - Program"), QStringLiteral("Tolvar - Program"));
    const auto before = store.keys;
    Open();
    // Cancel writes nothing. The next showing reflects the preset keys (".tlp" linked, ".tlc" not)
    // and not the clicks.
    Apply(false, true, dlg->btnCancel);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(store.keys, before);
    EXPECT_EQ(store.announcements, 0);
    Open();
    EXPECT_EQ(Boxes(), std::pair(true, false));
}

TEST_F(SettingsDialogTest, AFailedRegistrationIsSilentAndShowsAsItIs) {
    // Creating the "TLC-Datei" key fails. OK still accepts the dialog and announces once, and no
    // error is shown.
    store.failCreate = QStringLiteral("TLC-Datei");
    Open();
    Apply(false, true, dlg->btnOK);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(store.announcements, 1);
    // The extension key was written before the failure, so it counts.
    EXPECT_EQ(store.ValueOf(QStringLiteral(".tlc")), QStringLiteral("TLC-Datei"));
    EXPECT_FALSE(store.KeyExists(QStringLiteral("TLC-Datei")));
    Open();
    EXPECT_EQ(Boxes(), std::pair(false, true));
}
