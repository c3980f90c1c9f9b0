#pragma once

#include <memory>

#include <QDialog>
#include <QMap>
#include <QString>

#include "BRStyleShadow.h"

class Ui_LanguageSelectView;

// The modal language dialog: offers the languages of "language.ini", shows the stored one as
// current and, on OK with another language, stores it and announces the change. Built anew for
// every opening. Lives on the GUI thread.
class LanguageSelectView : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageSelectView(QWidget* parent = nullptr);
    ~LanguageSelectView() override;

    void InitView();
    void InitCombox();
    // Closes every window and starts a new copy of the program; whether it started.
    bool newProcess();

    QString GetCurrentLanguage() const { return m_strCurrentLanguage; }
    const QMap<QString, QString>& GetLanguages() const { return m_mapLanguage; }

    // A stored language name as the list shows it, and back.
    static QString ToDisplayName(const QString& strStored);
    static QString ToStoredName(const QString& strShown);

signals:
    void LanguageChangeCloseService();

public slots:
    void SlotWriteText();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The stored "CurrentLanguage"; empty when none was chosen yet.
    static QString ReadStoredLanguage();
    QString FirstKeyNamed(const QString& strStored) const;

    std::unique_ptr<Ui_LanguageSelectView> ui;
    BRStyleShadow m_styleShadow;
    QMap<QString, QString> m_mapLanguage;
    QString m_strCurrentLanguage;
};
