#include "udlgAbout.h"

#include "uDialogZoom.h"
#include "uFonts.h"
#include "uNamed.h"
#include "uScrollingText.h"
#include "uVersion.h"
#include "uWindowPlace.h"
#include "uZoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSvgRenderer>
#include <QUrl>

namespace {
const QString kVersion = QStringLiteral("1.0.1");

QPixmap Artwork(const QSize& size) {
    const qreal ratio = qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
    QPixmap pixmap(size * ratio);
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
    const QString underline(26, QChar(0x00AF));
    const QString host = QUrl(webAddress).host();
    return {
        QString(),
        QStringLiteral("• " TOLVAR_PRODUCT_NAME " •"),
        underline,
        QStringLiteral("Version {VERSION}"),
        QString(),
        QString(),
        QStringLiteral("• Entwicklung/Design •"),
        underline,
        QStringLiteral("Das Tolvar-Team"),
        QString(),
        QString(),
        QStringLiteral("• Website •"),
        underline,
        webAddress,
        QString(),
        QString(),
        QStringLiteral("• Grundidee •"),
        underline,
        QStringLiteral("Nach dem Modell der Registermaschine aus dem Informatikunterricht"),
        webAddress + QStringLiteral("/registermaschine"),
        QString(),
        QString(),
        QStringLiteral("• Bugreports/Wünsche •"),
        underline,
        QStringLiteral("Eine nette eMail an"),
        QStringLiteral("»team@") + host + QStringLiteral("«"),
        QStringLiteral("wird garantiert beantwortet ;)"),
        QString(),
        QString(),
        QStringLiteral("• Anmerkung •"),
        underline,
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("• Besonderer Dank geht an •"),
        underline,
        QStringLiteral("· das Qt-Projekt für die Oberflächen-Bibliothek"),
        QStringLiteral("· das Tolvar-Team für die Rahmen-Grafik"),
        QStringLiteral(" "),
    };
}

TdlgAbout::TdlgAbout(const QString& webAddress, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(QStringLiteral("Über..."));
    setAccessibleName(QStringLiteral("Über..."));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    imgAboutBG = new QLabel(this);
    Named(imgAboutBG, "imgAboutBG", QStringLiteral("Hintergrundbild"));
    imgAboutBG->setGeometry(0, 0, ClientWidth, ClientHeight);
    imgAboutBG->setPixmap(Artwork(QSize(ClientWidth, ClientHeight)));

    stAboutScroller = new TScrollingText(this);
    Named(stAboutScroller, "stAboutScroller", QStringLiteral("Mitwirkende"));
    stAboutScroller->setGeometry(40, 41, 160, 206);

    btnClose = new QPushButton(QStringLiteral("Schließen"), this);
    Named(btnClose, "btnClose", QStringLiteral("Schließen"));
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

    new TCentreOnShow(this, CentreOfWindow(parent));
    // The artwork is drawn afresh at the zoom, never stretched.
    connect(TDialogZoom::Of(this), &TDialogZoom::Applied, this,
            [this] { imgAboutBG->setPixmap(Artwork(Zoomed(QSize(ClientWidth, ClientHeight)))); });
    FormCreate(webAddress);
}

void TdlgAbout::FormCreate(const QString& webAddress) {
    setFixedSize(ClientWidth, ClientHeight);
    QString text = AboutTextLines(webAddress).join(u'\n');
    const qsizetype at = text.indexOf(QStringLiteral("{VERSION}"));
    if (at >= 0) text.replace(at, 9, kVersion);
    stAboutScroller->SetText(text);
    stAboutScroller->Restart();
}

void TdlgAbout::FormShow() {
    stAboutScroller->Restart();
}

void TdlgAbout::FormKeyDown(QKeyEvent* event) {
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

void TdlgAbout::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event);
}
