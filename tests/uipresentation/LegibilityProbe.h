#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QImage;
class QMenu;
class QWidget;

namespace PendrelTest {

// Looks at every text a window shows as the operator sees it, in grabs of
// the window: the contrast between each text and its background (4.5:1 for
// an enabled text, 3:1 for a disabled one), texts cut by the room they have,
// and controls that look the same enabled and disabled. Each fault is kept
// as one line naming the place (setPlace: page and language), the widget,
// the text and what was measured.
class LegibilityProbe
{
public:
    static constexpr double EnabledRatio = 4.5;
    static constexpr double DisabledRatio = 3.0;

    void setPlace(const QString &place) { m_place = place; }

    // Every visible text under root: labels, buttons, group box titles,
    // tab titles, combo boxes, line edits and the rows of item views.
    void checkTexts(QWidget *root);
    // The rows an item view shows (a combo box's open list, a list page):
    // their contrast, and texts cut by the right edge of their cells.
    void checkRows(QAbstractItemView *view);
    // The entries of an open menu.
    void checkMenu(QMenu *menu);
    // Texts whose room is smaller than the text: labels, buttons, tab bars.
    void checkCuts(QWidget *root);
    // Each enabled control under root (buttons, combo boxes, line edits)
    // must change visibly when disabled.
    void checkDisabledLooks(QWidget *root);

    // The mark of each radio button and check box under root: the dot or
    // tick must stand out from its box (3:1 between the checked and the
    // unchecked indicator).
    void checkIndicators(QWidget *root);
    // Each disabled control under root, each caption in a disabled box and
    // each disabled list with rows must look different from its enabled
    // self (it is enabled for a moment and grabbed).
    void checkDisabledControls(QWidget *root);
    // The pictures of the buttons under root (a style sheet's image or the
    // button's icon), compared with the picture drawn once at the size the
    // button gives it: no copies tiled side by side, nothing cut by the
    // button or by the window.
    void checkPictures(QWidget *root, const QString &styleSheet);
    // The texts of the scenes of the graphics views under root, each
    // measured against what lies behind it, and not crossed by a line item
    // that shows over it (one hidden behind another item crosses nothing).
    void checkScenes(QWidget *root);

    QStringList faults() const { return m_faults; }
    int measured() const { return m_measured; }

private:
    void fault(const QWidget *widget, const QString &text, const QString &what);
    // A fault when the two grabs of the widget differ in under 1 % of their
    // pixels: `what` says which states look alike.
    void faultIfAlike(QWidget *widget, const QImage &enabled, const QImage &disabled, const QString &what);
    void judge(const QWidget *widget, const QString &text, double ratio, bool enabled);

    QString m_place;
    QStringList m_faults;
    int m_measured = 0;
};

} // namespace PendrelTest
