#pragma once

#include <QMimeData>
#include <QModelIndex>
#include <QString>

#include <memory>

class CShowInfo;
class CCplInfo;
class CCueInfo;
class CSpecialClipInfo;
class CInputClip;
class CCueItem;
class CClipItem;

// The in-process payload of every drag inside the console. It carries one
// record instead of serialised bytes and names its kind by a format that is
// the carried class's name: "CShowInfo", "CCplInfo", "CCueInfo",
// "CSpecialClipInfo", "CInputClip", "CCueItem", "CClipItem", or "CDayHeader"
// (a whole day of the scheduler: nothing is carried, the scene remembers the
// day). Playlist payloads also carry the dragged rows' indexes and whether
// the row was ticked.
//
// The payload owns what it is handed: a setter frees the record it replaces,
// and the payload's end frees what it carries. Getters give the stored
// record (null when that kind is not carried); callers read or copy it.
class CCustomMimeData : public QMimeData
{
    Q_OBJECT

public:
    CCustomMimeData();
    ~CCustomMimeData() override;

    // Declares the kind: an empty data block under that format.
    void setMimeType(const QString &mimeType);

    void setShowInfo(CShowInfo *showInfo);
    void setCplInfo(CCplInfo *cplInfo);
    void setCueInfo(CCueInfo *cueInfo);
    void setSpecialClipInfo(CSpecialClipInfo *specialClipInfo);
    void setInputClipInfo(CInputClip *inputClip);
    void setCueItem(CCueItem *cueItem);
    void setClipItem(CClipItem *clipItem);

    CShowInfo *getShowInfo() const { return m_showInfo.get(); }
    CCplInfo *getCplInfo() const { return m_cplInfo.get(); }
    CCueInfo *getCueInfo() const { return m_cueInfo.get(); }
    CSpecialClipInfo *getSpecialClipInfo() const { return m_specialClipInfo.get(); }
    CInputClip *getInputClipInfo() const { return m_inputClip.get(); }
    CCueItem *getCueItem() const { return m_cueItem.get(); }
    CClipItem *getClipItem() const { return m_clipItem.get(); }

    void setClipModelIndex(const QModelIndex &index) { m_clipModelIndex = index; }
    QModelIndex getClipModelIndex() const { return m_clipModelIndex; }
    void setCueModelIndex(const QModelIndex &index) { m_cueModelIndex = index; }
    QModelIndex getCueModelIndex() const { return m_cueModelIndex; }
    void setIsChecked(bool isChecked) { m_isChecked = isChecked; }
    bool isChecked() const { return m_isChecked; }

private:
    std::unique_ptr<CShowInfo> m_showInfo;
    std::unique_ptr<CCueInfo> m_cueInfo;
    std::unique_ptr<CCplInfo> m_cplInfo;
    std::unique_ptr<CSpecialClipInfo> m_specialClipInfo;
    std::unique_ptr<CInputClip> m_inputClip;
    std::unique_ptr<CCueItem> m_cueItem;
    std::unique_ptr<CClipItem> m_clipItem;
    QModelIndex m_clipModelIndex;
    QModelIndex m_cueModelIndex;
    bool m_isChecked = false;
};
