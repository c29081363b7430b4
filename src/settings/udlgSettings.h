#pragma once

#include <QDialog>
#include <memory>

class IFileTypeRegistrar;
class QCheckBox;
class QGroupBox;
class QPushButton;

// The options dialog: links the program with ".tlp" and ".tlc" files.
// Created once at start and reused; each showing reads the store afresh.
class TdlgSettings : public QDialog {
    Q_OBJECT
public:
    explicit TdlgSettings(QWidget* parent = nullptr);
    ~TdlgSettings() override;

    // The registration the dialog reads and changes; without one, the
    // platform's is made at the first use. The dialog does not own it.
    void SetRegistrar(IFileTypeRegistrar* registrar);
    // The program file registered as the handler; the running program's
    // own file unless set.
    void SetExePath(const QString& exePath);

    QGroupBox* grpFileTypes;
    QCheckBox* cbLinkedTLP;
    QCheckBox* cbLinkedTLC;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void FormShow();
    void btnOKClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every caption and name in the chosen language.
    void RetranslateUi();
    // The check boxes' captions shrunk until they fit their width.
    void FitCheckBoxes();
    IFileTypeRegistrar& Registrar();

    std::unique_ptr<IFileTypeRegistrar> fOwnRegistrar;
    IFileTypeRegistrar* fRegistrar = nullptr;
    QString fExePath;
};
