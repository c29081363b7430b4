#include "uMainStatusBar.h"

#include "uNamed.h"
#include "uStatusBar.h"

#include <algorithm>

TStatusBar* CreateMainStatusBar(QWidget* parent, const QString& webHost) {
    auto* bar = Named(new TStatusBar(parent), "statusBar", QStringLiteral("Statusleiste"));
    bar->AddPanel(QStringLiteral("Schritte:"), 50, Qt::AlignRight, false);
    bar->AddPanel(QStringLiteral("0"), 50, Qt::AlignLeft, true);
    bar->AddPanel(QStringLiteral("Befehl:"), 50, Qt::AlignRight, false);
    bar->AddPanel(QStringLiteral("1: ()"), 70, Qt::AlignLeft, true);
    bar->AddPanel(QStringLiteral("Datei:"), 45, Qt::AlignRight, false);
    bar->AddPanel(QStringLiteral("[Unbenannt]"), 285, Qt::AlignLeft, true);
    bar->AddPanel(QStringLiteral("© ") + webHost, 150, Qt::AlignLeft, false);
    bar->SetLinkPanel(pnlWeb);
    // Screen readers read a value with the caption before it.
    bar->Panel(pnlSteps)->SetLabel(QStringLiteral("Schritte:"));
    bar->Panel(pnlCommand)->SetLabel(QStringLiteral("Befehl:"));
    bar->Panel(pnlFile)->SetLabel(QStringLiteral("Datei:"));
    return bar;
}

void FitFileNamePanel(TStatusBar& bar) {
    int others = 0;
    for (int i = 0; i < bar.PanelCount(); ++i)
        if (i != pnlFile) others += bar.PanelWidth(i);
    bar.SetPanelWidth(pnlFile, std::max(0, bar.width() - others));
}
