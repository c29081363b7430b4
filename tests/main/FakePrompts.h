/*
 * Answers the window's questions and file dialogs from fields a test sets beforehand, and records
 * what the window asked. Each question or warning text is appended to its list, and the matching
 * field is returned as the answer. Each Choose method counts its dialog. It then returns false and
 * leaves the name untouched when its choice is empty, or writes the chosen name and returns true.
 * Nothing here resets the counters or lists, so a test reads them after driving the window.
 */
#pragma once

#include "uPrompts.h"

#include <QStringList>
#include <optional>
#include <utility>

// Answers the window's questions and file dialogs as a test scripts them:
// by default Nein to every question and Cancel in every dialog.
class TFakePrompts : public TPrompts {
public:
    bool AskYesNo(QWidget*, const QString& question) override {
        questions << question;
        return answerJa;
    }
    bool AskIszWarning(QWidget*, const QString& text) override {
        warnings << text;
        return warningJa;
    }
    bool ChooseOpenFile(QWidget*, QString& fileName, int& filterIndex) override {
        ++openDialogs;
        // The filter the window offered is kept before a chosen filter can overwrite filterIndex.
        shownOpenFilter = filterIndex;
        // On Cancel both fileName and filterIndex keep the values the window passed in.
        if (!openChoice) return false;
        fileName = openChoice->first;
        filterIndex = openChoice->second;
        return true;
    }
    bool ChooseSaveFile(QWidget*, QString& fileName) override {
        ++saveDialogs;
        if (!saveChoice) return false;
        fileName = *saveChoice;
        return true;
    }
    bool ChooseExportFile(QWidget*, IDocumentHost::TExportKind, QString& fileName) override {
        ++exportDialogs;
        if (!exportChoice) return false;
        fileName = *exportChoice;
        return true;
    }

    TRecoveryAnswer AskRecovery(QWidget*, const QString& question) override {
        recoveryQuestions << question;
        return recoveryAnswer;
    }

    bool ChooseTestCaseFile(QWidget*, QString& fileName) override {
        ++testCaseDialogs;
        if (!testCaseChoice) return false;
        fileName = *testCaseChoice;
        return true;
    }

    bool ChooseTraceFile(QWidget*, QString& fileName) override {
        ++traceDialogs;
        if (!traceChoice) return false;
        fileName = *traceChoice;
        return true;
    }

    bool answerJa = false;
    bool warningJa = false; // the answer to the "isz" warning
    // The file name and filter index the open dialog hands back; empty means Cancel.
    std::optional<std::pair<QString, int>> openChoice;
    std::optional<QString> saveChoice;
    std::optional<QString> exportChoice;
    std::optional<QString> testCaseChoice;
    int testCaseDialogs = 0;
    std::optional<QString> traceChoice;
    int traceDialogs = 0;
    // The answer to the question about an earlier run's unsaved work.
    TRecoveryAnswer recoveryAnswer = TRecoveryAnswer::Keep;
    QStringList recoveryQuestions;

    QStringList questions;
    QStringList warnings;
    int openDialogs = 0, saveDialogs = 0, exportDialogs = 0, shownOpenFilter = 0;
};
