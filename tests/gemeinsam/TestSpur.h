#pragma once
// A trace for checks inside a loop of a Qt test, as GoogleTest's SCOPED_TRACE gives one: a
// failed QCOMPARE or QVERIFY only shows the values it compared, so the case that failed is
// named in the log when the scope of its loop pass is left with the test failed.

#include <QString>
#include <QTest>
#include <utility>

class TFallSpur {
public:
    explicit TFallSpur(QString fall)
        : m_Fall(std::move(fall)), m_SchonFehlgeschlagen(QTest::currentTestFailed()) {}
    ~TFallSpur() {
        if (QTest::currentTestFailed() && !m_SchonFehlgeschlagen)
            qWarning("  case: %s", qPrintable(m_Fall));
    }
    TFallSpur(const TFallSpur&) = delete;
    TFallSpur& operator=(const TFallSpur&) = delete;

private:
    QString m_Fall;
    bool m_SchonFehlgeschlagen;
};
