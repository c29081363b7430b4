#pragma once

#include "uExamples.h"

#include <QObject>
#include <QString>
#include <functional>

class QMenu;

// The submenu "Datei › Beispiele": one item per example program of the
// interface language (object name "mnuBtnExample_" + the example's name,
// caption its title, tool tip its second comment line), or one disabled
// item "(keine Beispiele gefunden)" when the folder holds none. Choosing an
// item reports the program file; opening it is the window's business.
class TExampleMenu : public QObject {
    Q_OBJECT
public:
    TExampleMenu(QMenu& menu, const QString& folder, QObject* parent = nullptr);

    // Where the examples are; the menu is built anew.
    void SetFolder(const QString& folder);
    const QString& Folder() const { return fFolder; }
    // Fills the menu with the examples of `language` ("de" or "en").
    void Rebuild(const QString& language = QStringLiteral("de"));
    const QString& Language() const { return fLanguage; }
    // Asked for the language when the interface language changes; without
    // it the menu keeps its language.
    void SetLanguageSource(std::function<QString()> source);

    const QList<TExample>& Examples() const { return fExamples; }

signals:
    void ExampleChosen(const QString& programFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu& fMenu;
    QString fFolder;
    QString fLanguage = QStringLiteral("de");
    std::function<QString()> fLanguageSource;
    QList<TExample> fExamples;
};
