#pragma once

#include <QFrame>

// A horizontal separator rule.
class RuleControl : public QFrame {
    Q_OBJECT
public:
    RuleControl(QWidget *parent, const QString &name);
};
