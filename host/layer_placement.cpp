#include "host/layer_placement.h"

#include "host/host_errors.h"
#include "kernel/centered_space.h"

namespace strata {

Matrix4 matrixFromHost(const A_Matrix4& m) {
    Matrix4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out.m[r][c] = m.mat[r][c];
        }
    }
    return out;
}

namespace {

// A vector stream's value, or the fallback when the read was refused (allRead turns false).
Vector3 readVector(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream stream,
                   const A_Time& time, const Vector3& fallback, bool& allRead) {
    AEGP_StreamVal v{};
    if (suites.stream()->AEGP_GetLayerStreamValue(layer, stream, AEGP_LTimeMode_CompTime, &time,
                                                  false, &v, nullptr) != A_Err_NONE) {
        allRead = false;
        return fallback;
    }
    return {v.three_d.x, v.three_d.y, v.three_d.z};
}

double readNumber(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream stream,
                  const A_Time& time, bool& allRead) {
    AEGP_StreamVal v{};
    if (suites.stream()->AEGP_GetLayerStreamValue(layer, stream, AEGP_LTimeMode_CompTime, &time,
                                                  false, &v, nullptr) != A_Err_NONE) {
        allRead = false;
        return 0.0;
    }
    return v.one_d;
}

// The seven transform streams, read for computing; a failed read leaves the host's defaults
// and allRead false.
SavedTransform readTransformStreams(SuiteHandler& suites, AEGP_LayerH layer, const A_Time& time,
                                    bool& allRead) {
    SavedTransform t;
    const Vector3 zero{0.0, 0.0, 0.0};
    allRead = true;
    t.anchor = readVector(suites, layer, AEGP_LayerStream_ANCHORPOINT, time, zero, allRead);
    t.position = readVector(suites, layer, AEGP_LayerStream_POSITION, time, zero, allRead);
    t.rotation.x = readNumber(suites, layer, AEGP_LayerStream_ROTATE_X, time, allRead);
    t.rotation.y = readNumber(suites, layer, AEGP_LayerStream_ROTATE_Y, time, allRead);
    t.rotation.z = readNumber(suites, layer, AEGP_LayerStream_ROTATION, time, allRead);
    t.orientation = readVector(suites, layer, AEGP_LayerStream_ORIENTATION, time, zero, allRead);
    t.scale =
        readVector(suites, layer, AEGP_LayerStream_SCALE, time, {100.0, 100.0, 100.0}, allRead);
    return t;
}

bool placedByMatrixAlone(LayerKind kind) {
    return kind == LayerKind::Camera || kind == LayerKind::Light;
}

}  // namespace

void readLayerPlacement(SuiteHandler& suites, const ActiveComp& comp, AEGP_ItemH source,
                        SelectedLayer& record, SavedTransform* saved) {
    A_Time time{0, 1};
    checkHost(
        suites.layer()->AEGP_GetLayerCurrentTime(record.layer, AEGP_LTimeMode_CompTime, &time),
        "AEGP_GetLayerCurrentTime");
    record.time = time;
    const ItemSize sourceSize = readItemSize(suites, source);
    record.pixelAspect = sourceSize.pixelAspect;
    record.sourceWidth = sourceSize.width;
    record.sourceHeight = sourceSize.height;

    A_Matrix4 world{};
    checkHost(suites.layer()->AEGP_GetLayerToWorldXform(record.layer, &time, &world),
              "AEGP_GetLayerToWorldXform");
    const Matrix4 screen = toCenteredSpace(matrixFromHost(world), comp.size.width, comp.size.height,
                                           comp.size.pixelAspect);
    const bool matrixAlone = placedByMatrixAlone(record.kind);
    if (matrixAlone && saved == nullptr) {
        xformSetMatrix(record.transform, screen);
        return;
    }
    bool allRead = true;
    SavedTransform t = readTransformStreams(suites, record.layer, time, allRead);
    t.layer = record.layer;
    t.layerId = record.layerId;
    if (saved != nullptr) *saved = t;
    if (allRead) record.shown = t;
    if (matrixAlone) {
        xformSetMatrix(record.transform, screen);
        return;
    }
    // Centred space reverses y and z, so the anchor (host y-down, z away) moves the origin by
    // (a.x, -a.y, -a.z); the record's translation is then the anchor's place in the comp.
    const Vector3& a = t.anchor;
    const Matrix4 m = matMultiply(matTranslation(a.x, -a.y, -a.z), screen);
    record.centerOffset = {0.5 * record.sourceWidth - a.x, 0.5 * record.sourceHeight - a.y, a.z};
    const Vector3 rotation = vecAdd(t.rotation, t.orientation);
    // The rotation is replaced at once, so no angle search is run for it.
    xformSetMatrixAndRotation(record.transform, m, rotation);
}

}  // namespace strata
