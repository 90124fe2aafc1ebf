#pragma once

#include <QListWidget>

class QMenu;

namespace vantrell {

/// The files to gather. A press of any mouse button on a row opens the menu that shows its whole
/// path or takes it off the list.
class BundleListView : public QListWidget
{
    Q_OBJECT

public:
    explicit BundleListView(const QStringList &paths);

    QStringList Paths() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void ShowSelectedPath();
    void RemoveSelectedRow();

    QMenu *m_menu;
};

} // namespace vantrell
