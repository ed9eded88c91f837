/*
 * Lets chosen labels appear to screen readers as links. AlsLinkKennzeichnen sets a property on the
 * label, and the factory it installs on its first call builds a TLinkZugang for labels carrying
 * that property; for other objects the factory returns null, which leaves them to Qt's own
 * interfaces.
 */
#include "LinkZugang.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr const char* LinkEigenschaft = "AlsLink";

class TLinkZugang : public QAccessibleWidget {
public:
    explicit TLinkZugang(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text art) const override {
        // A name set explicitly on the label wins; the label's text stands in only while that name
        // is empty.
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(art);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // sendEvent delivers at once and takes no ownership, so the event may live on the stack.
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &taste);
    }
};

QAccessibleInterface* LinkFabrik(const QString& klasse, QObject* objekt) {
    Q_UNUSED(klasse);
    auto* label = qobject_cast<QLabel*>(objekt);
    if (label != nullptr && label->property(LinkEigenschaft).toBool())
        return new TLinkZugang(label);
    return nullptr;
}

} // namespace

void AlsLinkKennzeichnen(QLabel* label) {
    // The static initialiser runs once per process, so marking many labels installs a single
    // factory.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(LinkFabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    label->setProperty(LinkEigenschaft, true);
    // With a screen reader running, setting the label's text has already made it an ordinary
    // label's interface; that one goes, and the next question makes the link's.
    QAccessibleInterface* bisher = QAccessible::queryAccessibleInterface(label);
    if (bisher != nullptr && bisher->role() != QAccessible::Link)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(bisher));
}
