/*
 * Builds the about box: a black tool window of fixed size, with artwork rendered from an SVG
 * resource behind a scrolling credits area and a flat close button. The credits come from
 * AboutTextLines, joined with newlines, with the version put in for its placeholder. RetranslateUi
 * rebuilds all texts whenever the language changes. Each showing restarts the scroller. Every key
 * press is swallowed, and only Escape closes the box, as the close button does.
 */
#include "udlgAbout.h"

#include "uDialogZoom.h"
#include "uFonts.h"
#include "uScrollingText.h"
#include "uVersion.h"
#include "uWindowPlace.h"
#include "uZoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSvgRenderer>
#include <QUrl>

namespace {
// Put in for the "{VERSION}" placeholder of the credits in RetranslateUi.
const QString kVersion = QStringLiteral("1.0.1");

QPixmap Artwork(const QSize& size) {
    // The pixmap is made in device pixels so the SVG renders sharply. At ratio 2, a 480 x 360
    // request becomes 960 x 720 pixels, marked back to 480 x 360 logical below. The ratio is at
    // least 1, and it is 1 when there is no GUI application.
    const qreal ratio = qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
    QPixmap pixmap(size * ratio);
    // The black fill stays as the whole background when the SVG resource cannot be loaded.
    pixmap.fill(Qt::black);
    QSvgRenderer renderer(QStringLiteral(":/about-bg.svg"));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
} // namespace

QStringList AboutTextLines(const QString& webAddress) {
    // Twenty-six macron characters, the line drawn under each heading.
    const QString underline(26, QChar(0x00AF));
    const QString host = QUrl(webAddress).host();
    return {
        QString(),
        QStringLiteral("• " TOLVAR_PRODUCT_NAME " •"),
        underline,
        QCoreApplication::translate("TdlgAbout", "Version {VERSION}"),
        QString(),
        QString(),
        QCoreApplication::translate("TdlgAbout", "• Entwicklung/Design •"),
        underline,
        QCoreApplication::translate("TdlgAbout", "Das Tolvar-Team"),
        QString(),
        QString(),
        QCoreApplication::translate("TdlgAbout", "• Website •"),
        underline,
        webAddress,
        QString(),
        QString(),
        QCoreApplication::translate("TdlgAbout", "• Grundidee •"),
        underline,
        QCoreApplication::translate(
            "TdlgAbout", "Nach dem Modell der Registermaschine aus dem Informatikunterricht"),
        webAddress + QStringLiteral("/registermaschine"),
        QString(),
        QString(),
        QCoreApplication::translate("TdlgAbout", "• Bugreports/Wünsche •"),
        underline,
        QCoreApplication::translate("TdlgAbout", "Eine nette eMail an"),
        QStringLiteral("»team@") + host + QStringLiteral("«"),
        QCoreApplication::translate("TdlgAbout", "wird garantiert beantwortet ;)"),
        QString(),
        QString(),
        QCoreApplication::translate("TdlgAbout", "• Anmerkung •"),
        underline,
        QString(),
        QString(),
        QString(),
        QString(),
        QCoreApplication::translate("TdlgAbout", "• Besonderer Dank geht an •"),
        underline,
        QCoreApplication::translate("TdlgAbout", "· das Qt-Projekt für die Oberflächen-Bibliothek"),
        QCoreApplication::translate("TdlgAbout", "· das Tolvar-Team für die Rahmen-Grafik"),
        QStringLiteral(" "),
    };
}

TdlgAbout::TdlgAbout(const QString& webAddress, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAbout"));
    // A tool window with only a title and a close box, with no minimise or maximise buttons.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Needed so that the black Window colour of the palette is actually painted behind the
    // artwork.
    setAutoFillBackground(true);

    imgAboutBG = new QLabel(this);
    imgAboutBG->setObjectName(QStringLiteral("imgAboutBG"));
    // The background label covers the whole client area. The scroller and button are created after
    // it, so they lie above it as later siblings.
    imgAboutBG->setGeometry(0, 0, ClientWidth, ClientHeight);
    imgAboutBG->setPixmap(Artwork(QSize(ClientWidth, ClientHeight)));

    stAboutScroller = new TScrollingText(this);
    stAboutScroller->setObjectName(QStringLiteral("stAboutScroller"));
    stAboutScroller->setGeometry(40, 41, 160, 206);

    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(40, 312, 133, 21);
    btnClose->setFlat(true);
    btnClose->setAutoDefault(false);
    btnClose->setDefault(false);
    // The box takes every key itself: only Escape does anything.
    btnClose->setFocusPolicy(Qt::NoFocus);
    btnClose->setCursor(Qt::PointingHandCursor);
    btnClose->setFont(TahomaPixelFont(11));
    btnClose->setAttribute(Qt::WA_Hover);
    btnClose->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: silver; }"
                       "QPushButton:hover { color: white; }"));
    connect(btnClose, &QPushButton::clicked, this, &TdlgAbout::btnCloseClick);

    // The object is parented to the dialog, so it lives and dies with the dialog.
    new TCentreOnShow(this, CentreOfWindow(parent));
    // The artwork is drawn afresh at the zoom, never stretched.
    connect(TDialogZoom::Of(this), &TDialogZoom::Applied, this,
            [this] { imgAboutBG->setPixmap(Artwork(Zoomed(QSize(ClientWidth, ClientHeight)))); });
    FormCreate(webAddress);
}

void TdlgAbout::FormCreate(const QString& webAddress) {
    // A fixed size keeps the hard-coded geometries of the label, scroller and button valid.
    setFixedSize(ClientWidth, ClientHeight);
    fWebAddress = webAddress;
    RetranslateUi();
    stAboutScroller->Restart();
}

void TdlgAbout::RetranslateUi() {
    setWindowTitle(tr("Über..."));
    setAccessibleName(windowTitle());
    imgAboutBG->setAccessibleName(tr("Hintergrundbild"));
    stAboutScroller->setAccessibleName(tr("Mitwirkende"));
    btnClose->setText(tr("Schließen"));
    btnClose->setAccessibleName(btnClose->text());
    // The credits keep their place: only their words change.
    QString text = AboutTextLines(fWebAddress).join(u'\n');
    // Only the first "{VERSION}" is replaced; 9 is that placeholder's length. The replacement
    // happens after translation, so a translated line must keep the placeholder.
    const qsizetype at = text.indexOf(QStringLiteral("{VERSION}"));
    if (at >= 0) text.replace(at, 9, kVersion);
    stAboutScroller->SetText(text);
}

void TdlgAbout::changeEvent(QEvent* event) {
    // Language changes rebuild the texts before the base class sees the event.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void TdlgAbout::FormShow() {
    // Each showing of the reused box starts the credits from the beginning again.
    stAboutScroller->Restart();
}

void TdlgAbout::FormKeyDown(QKeyEvent* event) {
    // Every key is accepted, including those that do nothing. This keeps QDialog's own Enter and
    // Escape handling and the parent widgets from seeing them.
    if (event->key() == Qt::Key_Escape) reject();
    event->accept();
}

void TdlgAbout::btnCloseClick() {
    reject();
}

void TdlgAbout::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// The base handler is deliberately not called, so FormKeyDown alone decides what a key does.
void TdlgAbout::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event);
}
