/*
 * Exposes a ChartView to Qt's accessibility framework as a list whose children are the view's
 * stages. A factory recognises ChartView by class name and builds one ChartViewAccessible per
 * view. That interface registers one StageAccessible per stage position, on demand, and deletes
 * them when it is destroyed. Each stage interface holds only a guarded pointer to the view and its
 * position. It reads the stage's name, state and box from the view on every query, and reports
 * itself invalid once the view is gone or the position is past the stage count.
 * InstallChartAccessibility registers the factory once per process.
 */
#include "orders/forms/chartaccessible.h"

#include "orders/forms/chartview.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// One stage of a chart view, read from the view each time it is asked, so it
// follows the view's repaints.
class StageAccessible : public QAccessibleInterface
{
public:
    StageAccessible(ChartView *view, int index)
        : view_(view)
        , index_(index)
    {
    }

    // Positions start at zero because they come from the id list's size, so only the upper bound
    // and the view's life need checking; a chart that loses stages leaves the higher positions
    // invalid, not dangling.
    bool isValid() const override { return view_ && index_ < view_->stages().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    // Looked up through the registry on each call instead of stored, so it follows the view's own
    // interface and is null once the view is gone.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const ChartView::Stage &s = view_->stages().at(index_);
        switch (t) {
        case QAccessible::Name:
            return s.name;
        case QAccessible::Description:
            return s.state;
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Stage boxes are in bitmap coordinates: only the top-left corner is mapped, to the
        // viewport and then to the screen, and the size is kept as it is.
        const QRect &box = view_->stages().at(index_).box;
        QWidget *port = view_->viewport();
        return QRect(port->mapToGlobal(view_->toViewport(box.topLeft())), box.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        st.focusable = true;
        st.selectable = true;
        // The chart has one selected stage; it counts as focused only while the view itself holds
        // keyboard focus.
        const bool selected = view_->selectedStage() == index_;
        st.selected = selected;
        st.focused = selected && view_->hasFocus();
        const QRect shown = view_->viewport()->rect();
        const QRect box(view_->toViewport(view_->stages().at(index_).box.topLeft()),
                        view_->stages().at(index_).box.size());
        // A stage scrolled out of the viewport, whose box no longer meets the viewport's
        // rectangle, is reported offscreen.
        st.offscreen = !shown.intersects(box);
        return st;
    }

private:
    QPointer<ChartView> view_;
    int index_;
};

// The view: a list of its stages. The stages' interfaces are made once per
// position and given back to the registry with the view's.
class ChartViewAccessible : public QAccessibleWidget
{
public:
    explicit ChartViewAccessible(ChartView *view)
        : QAccessibleWidget(view, QAccessible::List)
    {
    }

    ~ChartViewAccessible() override
    {
        // The stage interfaces belong to the registry by id; deleting them here frees them
        // together with the view's interface.
        for (QAccessible::Id id : std::as_const(stageIds_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(view()->stages().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills every missing position up to index, so the id list stays indexed by position:
        // asking a fresh list for child 3 registers positions 0, 1, 2 and 3. Ids are never dropped
        // when the chart shrinks.
        while (stageIds_.size() <= index)
            stageIds_.append(QAccessible::registerAccessibleInterface(
                new StageAccessible(view(), int(stageIds_.size()))));
        return QAccessible::accessibleInterface(stageIds_.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < stageIds_.size(); ++i)
            if (QAccessible::accessibleInterface(stageIds_.at(i)) == child)
                return i < childCount() ? i : -1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The screen point is brought back to viewport and then to bitmap coordinates, the ones
        // the stage boxes use.
        const QPoint at = view()->toBitmap(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        for (int i = 0; i < childCount(); ++i)
            if (view()->stages().at(i).box.contains(at))
                return child(i);
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const int selected = view()->selectedStage();
        // No focus child without focus, or when the selected stage is -1 (none).
        return view()->hasFocus() && selected >= 0 ? child(selected) : nullptr;
    }

private:
    ChartView *view() const { return static_cast<ChartView *>(widget()); }

    // Mutable because the const child() registers interfaces lazily.
    mutable QList<QAccessible::Id> stageIds_;
};

QAccessibleInterface *chartViewFactory(const QString &className, QObject *object)
{
    // The class name is checked first and the cast confirms it, so no other widget gets this
    // interface.
    if (className == QLatin1String("ChartView"))
        if (auto *view = qobject_cast<ChartView *>(object))
            return new ChartViewAccessible(view);
    return nullptr;
}

} // namespace

void InstallChartAccessibility()
{
    // The lambda runs only on the first call; later calls find the static already set.
    static const bool installed = [] {
        QAccessible::installFactory(chartViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
