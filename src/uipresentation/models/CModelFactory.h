#pragma once

class QAbstractItemModel;
class CCustomShowItemModel;
class CCustomCplItemModel;
class CCustomKdmItemModel;
class CIngestModel;
class CNewIngestModel;
class CErrorStatusModel;
class CPlayListEditorModel;
class CCueModel;
class CSpecialClipModel;
class CAlternativeClipModel;

// The process-wide owner of the shared item models. Every page, list widget and row delegate asks the factory
// for a list's model, so that one model, one observer registration and one copy of the list serve every page.
// A model is made, without Qt parent, at the first call of its getter; the factory deletes them all together
// when it is destroyed (logout, main window teardown), after the pages that hold model pointers are gone. GUI
// thread only; no lock.
class CModelFactory
{
public:
    // The factory, made at the first call (no model exists yet).
    static CModelFactory *instance();
    // Deletes the factory and its models; nothing when there is none.
    static void destroyInstance();

    CModelFactory(const CModelFactory &) = delete;
    CModelFactory &operator=(const CModelFactory &) = delete;

    CCustomShowItemModel *getShowModel();
    CCustomCplItemModel *getCplModel();
    CCustomKdmItemModel *getKdmModel();
    CIngestModel *getIngestModel();
    CNewIngestModel *getNewIngestModel();
    CErrorStatusModel *getErrorStatusModel();
    CPlayListEditorModel *getPlayListEditorModel();
    CCueModel *getCueModel();
    CSpecialClipModel *getSpecialClipModel();
    CAlternativeClipModel *getAlternativeClipModel();

private:
    CModelFactory() = default;
    // Deletes the models in member order.
    ~CModelFactory();

    static CModelFactory *m_modelFactory;

    // The ten models, in the order of deletion.
    CCustomShowItemModel *m_showModel = nullptr;
    CCustomCplItemModel *m_cplModel = nullptr;
    CCueModel *m_cueModel = nullptr;
    CIngestModel *m_ingestModel = nullptr;
    CCustomKdmItemModel *m_kdmModel = nullptr;
    CNewIngestModel *m_newIngestModel = nullptr;
    CPlayListEditorModel *m_playListEditorModel = nullptr;
    CSpecialClipModel *m_specialClipModel = nullptr;
    CErrorStatusModel *m_errorStatusModel = nullptr;
    CAlternativeClipModel *m_alternativeClipModel = nullptr;
};
