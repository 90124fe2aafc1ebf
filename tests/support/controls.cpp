#include "support/controls.h"

#include "support/printers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrell {

QWidget *VisibleWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

void Press(const QObject &window, const QString &name)
{
    if (auto *button = window.findChild<QAbstractButton *>(name)) {
        EXPECT_TRUE(button->isEnabled()) << name;
        button->click();
        return;
    }
    auto &action = Find<QAction>(window, name);
    EXPECT_TRUE(action.isEnabled()) << name;
    action.trigger();
}

bool Eventually(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 60'000);
}

} // namespace vantrell
