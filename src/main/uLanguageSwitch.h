#pragma once

#include <QObject>
#include <QString>

class QWidget;
class TDocument;
class TMainActions;
class TProgramEditing;
class TRunControls;
class TStatusBar;
class TWindowDocumentHost;

// The interface language of the window: choosing it from the menu (applied
// and remembered), and bringing the window's parts that are no widgets
// (actions, Undo and Redo names, run controls, status bar) into the new
// language; the widget parts follow by themselves.
class TLanguageSwitch : public QObject {
    Q_OBJECT
public:
    TLanguageSwitch(QWidget& window, TMainActions& actions, TProgramEditing& editing,
                    TRunControls& runControls, TStatusBar& statusBar,
                    TWindowDocumentHost& documentHost, TDocument& document);

    // Switches to `language` ("de", "en") and remembers it.
    void Choose(const QString& language);
    // After the language changed: captions, names and status texts of the
    // parts that are no widgets.
    void RetranslateParts();

private:
    QWidget& fWindow;
    TMainActions& fActions;
    TProgramEditing& fEditing;
    TRunControls& fRunControls;
    TStatusBar& fStatusBar;
    TWindowDocumentHost& fDocumentHost;
    TDocument& fDocument;
};
