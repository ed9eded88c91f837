#pragma once
// Catches the addresses the program hands to the desktop (web pages, e-mail) while it lives,
// instead of opening a browser or a mail program; the handlers are removed again when it goes.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class TUrlFaenger : public QObject {
    Q_OBJECT
public:
    TUrlFaenger() {
        for (const QString& schema : Schemata())
            QDesktopServices::setUrlHandler(schema, this, "Oeffnen");
    }
    ~TUrlFaenger() override {
        for (const QString& schema : Schemata())
            QDesktopServices::unsetUrlHandler(schema);
    }
    TUrlFaenger(const TUrlFaenger&) = delete;
    TUrlFaenger& operator=(const TUrlFaenger&) = delete;

    QList<QUrl> Geoeffnet;

public slots:
    void Oeffnen(const QUrl& url) { Geoeffnet << url; }

private:
    static QStringList Schemata() {
        return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    }
};
