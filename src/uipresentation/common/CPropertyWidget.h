#pragma once

#include "CSubpageWidget.h"
#include "Enumerations.h"
#include "TimeWindow.h"

#include <QColor>
#include <QVector>

#include <functional>

class CCplInfo;
class CHtmlDelegate;
class CIngestJobInfo;
class CInputClip;
class CKdmInfo;
class CPropertyReadFailureBar;
class CShowInfo;
class FlickCharm;
class QLabel;
class QTableWidget;
class QTextEdit;

// The properties page: the details of one show, scheduled show, composition,
// input clip, key or ingest job that the operator picked on another page.
// Each fill clears the page and rebuilds it from the record passed and the
// cached main status; the page keeps no reference to the record and never
// refreshes by itself. A header line shows the item's list row, a table of
// label/value rows its details. Record texts are always shown literally;
// only fragments the console builds (icons, colour swatches) are markup.
// A record taken from a list whose last read failed is shown under a bar
// that says so (tellListNotRead()); its Retry reads the list again and
// returns to the page of the list.
class CPropertyWidget : public CSubpageWidget
{
    Q_OBJECT
public:
    // The single page, made on first use under the parent given to that
    // first call (the page stack), or without one.
    static CPropertyWidget *instance(QWidget *parent = nullptr);
    ~CPropertyWidget() override;

    void showShowProperty(CShowInfo *show);
    // start and end are the scheduled times, in the device's local time.
    void showScheduledShowProperty(CShowInfo *show, long startTime, long endTime);
    void showCplProperty(CCplInfo *cpl);
    void showInputClipProperty(CInputClip *clip);
    void showKdmProperty(CKdmInfo *kdm, long long serverTime);
    void showIngestJobProperty(const CIngestJobInfo *job);
    // After a fill: the record's list could not be read (the code of its
    // last read), and `reread` reads it again. Every fill takes it back.
    void tellListNotRead(int resultCode, std::function<void()> reread);
    CPropertyReadFailureBar *readFailureBar() const { return m_readFailureBar; }

public slots:
    int slotGetRowCount();

protected:
    void setupUI() override;

private:
    explicit CPropertyWidget(QWidget *parent);

    void setLabelWidget(const QString &icon, const QString &html, const QColor &color);
    void addProperty(const QString &label, const QString &value, Qt::TextFormat format = Qt::PlainText);
    void createPropertyTableRow(int &row, QLabel *&propertyLabel, QLabel *&valueLabel);
    void setPropertyTableItem(int row, int column, QLabel *label);
    void resetPropertyTable();

    void addCommonShowProperties(const CShowInfo *show);
    void populateShowTimeWindowProperty(const QVector<TimeWindow> &windows);
    void populateCplTimeWindowProperty(const QVector<TimeWindow> &windows);
    void populatelTimeWindowPropertyForCkdm(const QVector<TimeWindow> &windows);
    void populatelTimeWindowPropertyForImmersiveAudio(const QVector<TimeWindow> &windows);
    void populateKdmTimeWindowProperty(const CKdmInfo *kdm);
    QString getTimeWindowPropertyValue(qint64 start, qint64 end) const;

    QString getStatusTextOnValidity(ItemValidity validity) const;
    QString getImmersiveAudioTextOnValidity(ItemValidity validity) const;
    QString getKdmStatusTextOnValidity(ItemValidity validity) const;
    QString getStatuslabelTextForShow(const CShowInfo *show) const;
    QString getStatuslabelTextForCPL(const CCplInfo *cpl) const;
    QString getStatuslabelTextForKDM(const CKdmInfo *kdm) const;
    QString getImmersiveAudioStatuslabelTextForShow(const CShowInfo *show) const;
    QString getImmersiveAudioStatuslabelTextForCPL(const CCplInfo *cpl) const;

    static CPropertyWidget *m_propertyWidget;

    QTextEdit *m_mainPropertyLabel = nullptr;
    QTableWidget *m_propertyTable = nullptr;
    CPropertyReadFailureBar *m_readFailureBar = nullptr;
    std::function<void()> m_reread;
    CHtmlDelegate *m_delegate = nullptr;
    FlickCharm *m_flickCharm = nullptr;
    int m_rowCount = 0;
};
