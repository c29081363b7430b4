#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class TScrollingText;

// The credits as they scroll in the about box: 40 lines, the version as
// the placeholder "{VERSION}", the maker's web address `webAddress`.
QStringList AboutTextLines(const QString& webAddress);

// The about box ("Über..."): a small tool window whose credits scroll over
// our own artwork. Created once at start and reused; each showing starts
// the credits again from the bottom. Escape, "Schließen" and the close box
// close it; other keys do nothing.
class TdlgAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 480;
    static constexpr int ClientHeight = 360;

    explicit TdlgAbout(const QString& webAddress, QWidget* parent = nullptr);

    QLabel* imgAboutBG;
    TScrollingText* stAboutScroller;
    QPushButton* btnClose;

public slots:
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate(const QString& webAddress);
    // Every caption and name in the chosen language.
    void RetranslateUi();
    void FormShow();
    void FormKeyDown(QKeyEvent* event);

    QString fWebAddress;
};
