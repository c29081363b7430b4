/*
 * Builds the main window's seven-panel status bar, puts its captions into the current language and
 * sizes the file-name panel. CreateMainStatusBar adds the panels in the order of TMainStatusPanel,
 * so each panel's index equals its enum value, and then fills the captions through
 * RetranslateMainStatusBar. FitFileNamePanel gives the file name whatever width the other, fixed
 * panels leave.
 */
#include "uMainStatusBar.h"

#include "uProgramFile.h"
#include "uStatusBar.h"

#include <QCoreApplication>
#include <algorithm>

TStatusBar* CreateMainStatusBar(QWidget* parent, const QString& webHost) {
    auto* bar = new TStatusBar(parent);
    bar->setObjectName(QStringLiteral("statusBar"));
    // Caption panels start empty and get their text from RetranslateMainStatusBar below; each
    // value panel follows its caption, so the add order must stay that of the enum.
    bar->AddPanel(QString(), 50, Qt::AlignRight, false);
    bar->AddPanel(QStringLiteral("0"), 50, Qt::AlignLeft, true);
    bar->AddPanel(QString(), 50, Qt::AlignRight, false);
    bar->AddPanel(QStringLiteral("1: ()"), 70, Qt::AlignLeft, true);
    bar->AddPanel(QString(), 45, Qt::AlignRight, false);
    bar->AddPanel(UntitledName(), 285, Qt::AlignLeft, true);
    bar->AddPanel(QStringLiteral("© ") + webHost, 150, Qt::AlignLeft, false);
    // pnlWeb is the seventh panel added, index 6, so the link goes onto the credit line.
    bar->SetLinkPanel(pnlWeb);
    RetranslateMainStatusBar(*bar);
    return bar;
}

void RetranslateMainStatusBar(TStatusBar& bar) {
    bar.setAccessibleName(QCoreApplication::translate("TMainStatusBar", "Statusleiste"));
    const std::pair<int, const char*> captions[] = {
        {pnlStepsCaption, QT_TRANSLATE_NOOP("TMainStatusBar", "Schritte:")},
        {pnlCommandCaption, QT_TRANSLATE_NOOP("TMainStatusBar", "Befehl:")},
        {pnlFileCaption, QT_TRANSLATE_NOOP("TMainStatusBar", "Datei:")},
    };
    // The value panel sits right after its caption, so panel + 1 reaches it, e.g. pnlStepsCaption
    // 0 labels pnlSteps 1.
    for (const auto& [panel, caption] : captions) {
        const QString text = QCoreApplication::translate("TMainStatusBar", caption);
        bar.SetPanelText(panel, text);
        // Screen readers read a value with the caption before it.
        bar.Panel(panel + 1)->SetLabel(text);
    }
}

void FitFileNamePanel(TStatusBar& bar) {
    int others = 0;
    for (int i = 0; i < bar.PanelCount(); ++i)
        if (i != pnlFile) others += bar.PanelWidth(i);
    // Example: bar 800 wide, others 50+50+50+70+45+150 = 415, so the file name gets 385; a bar
    // narrower than 415 gives 0, never a negative width.
    bar.SetPanelWidth(pnlFile, std::max(0, bar.width() - others));
}
