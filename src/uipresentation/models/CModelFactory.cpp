/*
 * Hands out the shared item models through one lazily made factory. Each getter passes its own
 * member by reference to made(), which fills it on the first call and returns the same pointer
 * afterwards. The destructor passes those members to deleteModel(), so a pointer got from a getter
 * is valid only until the factory is destroyed.
 */
#include "CModelFactory.h"

#include "CAlternativeClipModel.h"
#include "CCueModel.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomShowItemModel.h"
#include "CErrorStatusModel.h"
#include "CIngestModel.h"
#include "CNewIngestModel.h"
#include "CPlayListEditorModel.h"
#include "CSpecialClipModel.h"

#include <QWidget>

CModelFactory *CModelFactory::m_modelFactory = nullptr;

namespace {

template <typename Model> void deleteModel(Model *&model)
{
    // Needs the model's full type, hence the includes above; a model never asked for is null, and
    // deleting null does nothing.
    delete model;
    model = nullptr;
}

template <typename Model, typename Parent = QObject> Model *made(Model *&model)
{
    // The cast gives the null a type, so Parent must convert to the parameter of the model's
    // constructor.
    if (!model)
        model = new Model(static_cast<Parent *>(nullptr));
    return model;
}

} // namespace

CModelFactory *CModelFactory::instance()
{
    // After destroyInstance() this makes a new factory, whose getters build new, empty-handed
    // models.
    if (!m_modelFactory)
        m_modelFactory = new CModelFactory;
    return m_modelFactory;
}

void CModelFactory::destroyInstance()
{
    delete m_modelFactory;
    m_modelFactory = nullptr;
}

CModelFactory::~CModelFactory()
{
    deleteModel(m_showModel);
    deleteModel(m_cplModel);
    deleteModel(m_cueModel);
    deleteModel(m_ingestModel);
    deleteModel(m_kdmModel);
    deleteModel(m_newIngestModel);
    deleteModel(m_playListEditorModel);
    deleteModel(m_specialClipModel);
    deleteModel(m_errorStatusModel);
    deleteModel(m_alternativeClipModel);
    // Cleared last: while the models are being deleted, instance() still returns this factory and
    // makes no second one.
    m_modelFactory = nullptr;
}

CCustomShowItemModel *CModelFactory::getShowModel()
{
    return made(m_showModel);
}

CCustomCplItemModel *CModelFactory::getCplModel()
{
    return made(m_cplModel);
}

CCustomKdmItemModel *CModelFactory::getKdmModel()
{
    return made(m_kdmModel);
}

CIngestModel *CModelFactory::getIngestModel()
{
    return made(m_ingestModel);
}

CNewIngestModel *CModelFactory::getNewIngestModel()
{
    // The constructor takes a QWidget pointer, to which the default QObject pointer would not
    // convert.
    return made<CNewIngestModel, QWidget>(m_newIngestModel);
}

CErrorStatusModel *CModelFactory::getErrorStatusModel()
{
    return made(m_errorStatusModel);
}

CPlayListEditorModel *CModelFactory::getPlayListEditorModel()
{
    return made<CPlayListEditorModel, QWidget>(m_playListEditorModel);
}

CCueModel *CModelFactory::getCueModel()
{
    return made(m_cueModel);
}

CSpecialClipModel *CModelFactory::getSpecialClipModel()
{
    return made(m_specialClipModel);
}

CAlternativeClipModel *CModelFactory::getAlternativeClipModel()
{
    return made(m_alternativeClipModel);
}
