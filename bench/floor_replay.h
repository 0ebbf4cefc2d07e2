#pragma once
// The floor of an idle refresh or of an Apply replayed against the stand-in: exactly the host
// calls that answer its questions and write its changes, with no plug-in work around them. A
// benchmark times a palette's own refresh or Apply next to this replay on the same host, so
// that the ratio says what the plug-in costs beyond the calls it cannot avoid.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "bench/plugin_bench_host.h"
#include "host/suite_handler.h"
#include "standin/shell/user_actions.h"

namespace strata {

// The floor of an idle refresh: per popup, the layers' names (with index and kind) of the
// listed kinds; then whether a 3D visual layer is selected, up to the first one.
struct IdleFloor {
    std::vector<bool>
        popupsOfCamerasOnly;  // one per popup: true lists cameras, false every 3D layer
};

// The floor of an Apply: each selected 3D layer read once (the record a tool computes from, or
// only its identity and time for one that sets values outright), then each written stream
// opened, read before expressions, set and disposed, in one undo group.
struct ApplyFloor {
    bool placement = true;
    std::vector<AEGP_LayerStream> written;
    // Streams written once for the whole selection (replayed on its first layer).
    std::vector<AEGP_LayerStream> onceWritten;
};

// Each layer's record read, then the streams written on each layer.
inline ApplyFloor writingEach(std::vector<AEGP_LayerStream> written) {
    ApplyFloor floor;
    floor.written = std::move(written);
    return floor;
}
// Each layer's identity and time read, then the streams set outright on each layer.
inline ApplyFloor settingEach(std::vector<AEGP_LayerStream> written) {
    ApplyFloor floor = writingEach(std::move(written));
    floor.placement = false;
    return floor;
}
// Each layer's record read, then the streams written once for the whole selection.
inline ApplyFloor writingOnce(std::vector<AEGP_LayerStream> written) {
    ApplyFloor floor;
    floor.onceWritten = std::move(written);
    return floor;
}

namespace floor_replay {

inline AEGP_CompH findComp(SuiteHandler& suites) {
    AEGP_ItemH item = nullptr;
    AEGP_ItemType type = AEGP_ItemType_NONE;
    AEGP_CompH comp = nullptr;
    suites.item()->AEGP_GetActiveItem(&item);
    suites.item()->AEGP_GetItemType(item, &type);
    suites.comp()->AEGP_GetCompFromItem(item, &comp);
    return comp;
}

inline void readStream(SuiteHandler& suites, AEGP_LayerH layer, AEGP_LayerStream stream,
                       const A_Time& time) {
    AEGP_StreamVal value{};
    suites.stream()->AEGP_GetLayerStreamValue(layer, stream, AEGP_LTimeMode_CompTime, &time, false,
                                              &value, nullptr);
}

inline void writeStream(SuiteHandler& suites, AEGP_PluginID id, AEGP_LayerH layer,
                        AEGP_LayerStream stream, const A_Time& time) {
    AEGP_StreamRefH handle = nullptr;
    suites.stream()->AEGP_GetNewLayerStream(id, layer, stream, &handle);
    AEGP_StreamValue value{};
    suites.stream()->AEGP_GetNewStreamValue(id, handle, AEGP_LTimeMode_CompTime, &time, true,
                                            &value);
    value.val.three_d.x += 1.0;  // a one-number stream's value is x's place
    suites.stream()->AEGP_SetStreamValue(id, handle, &value);
    suites.stream()->AEGP_DisposeStream(handle);
}

}  // namespace floor_replay

inline void replayIdleFloor(SuiteHandler& suites, AEGP_PluginID id, const IdleFloor& floor) {
    const AEGP_LayerSuite10* layers = suites.layer();
    AEGP_CompH comp = floor_replay::findComp(suites);
    for (const bool camerasOnly : floor.popupsOfCamerasOnly) {
        A_long count = 0;
        layers->AEGP_GetCompNumLayers(comp, &count);
        for (A_long i = 0; i < count; ++i) {
            AEGP_LayerH layer = nullptr;
            A_Boolean is3D = 0;
            AEGP_ObjectType type = AEGP_ObjectType_AV;
            layers->AEGP_GetCompLayerByIndex(comp, i, &layer);
            layers->AEGP_IsLayer3D(layer, &is3D);
            if (is3D == 0) continue;
            layers->AEGP_GetLayerObjectType(layer, &type);
            if (camerasOnly && type != AEGP_ObjectType_CAMERA) continue;
            A_char name[AEGP_MAX_LAYER_NAME_SIZE] = {};
            A_char sourceName[AEGP_MAX_LAYER_NAME_SIZE] = {};
            layers->AEGP_GetLayerName(layer, name, sourceName);
        }
    }
    AEGP_Collection2H selection = nullptr;
    A_u_long items = 0;
    suites.comp()->AEGP_GetNewCollectionFromCompSelection(id, comp, &selection);
    suites.collection()->AEGP_GetCollectionNumItems(selection, &items);
    for (A_u_long i = 0; i < items; ++i) {
        AEGP_CollectionItemV2 item{};
        A_Boolean is3D = 0;
        AEGP_ObjectType type = AEGP_ObjectType_AV;
        suites.collection()->AEGP_GetCollectionItemByIndex(selection, i, &item);
        layers->AEGP_IsLayer3D(item.layerH, &is3D);
        layers->AEGP_GetLayerObjectType(item.layerH, &type);
        if (is3D != 0 && type == AEGP_ObjectType_AV) break;
    }
    suites.collection()->AEGP_DisposeCollection(selection);
}

inline void replayApplyFloor(SuiteHandler& suites, AEGP_PluginID id, const ApplyFloor& floor) {
    using namespace floor_replay;
    const AEGP_LayerSuite10* layers = suites.layer();
    AEGP_CompH comp = findComp(suites);
    A_Ratio aspect{1, 1};
    A_long width = 0;
    A_long height = 0;
    AEGP_ItemH compItem = nullptr;
    suites.item()->AEGP_GetActiveItem(&compItem);
    suites.item()->AEGP_GetItemPixelAspectRatio(compItem, &aspect);
    suites.item()->AEGP_GetItemDimensions(compItem, &width, &height);
    AEGP_Collection2H selection = nullptr;
    A_u_long items = 0;
    suites.comp()->AEGP_GetNewCollectionFromCompSelection(id, comp, &selection);
    suites.collection()->AEGP_GetCollectionNumItems(selection, &items);
    std::vector<AEGP_LayerH> selected;
    std::vector<A_Time> times;
    for (A_u_long i = 0; i < items; ++i) {
        AEGP_CollectionItemV2 item{};
        A_Boolean is3D = 0;
        AEGP_ObjectType type = AEGP_ObjectType_AV;
        AEGP_ItemH source = nullptr;
        A_Time time{0, 1};
        suites.collection()->AEGP_GetCollectionItemByIndex(selection, i, &item);
        AEGP_LayerH layer = item.layerH;
        layers->AEGP_IsLayer3D(layer, &is3D);
        layers->AEGP_GetLayerObjectType(layer, &type);
        layers->AEGP_GetLayerCurrentTime(layer, AEGP_LTimeMode_CompTime, &time);
        layers->AEGP_GetLayerSourceItem(layer, &source);
        suites.item()->AEGP_GetItemPixelAspectRatio(source, &aspect);
        suites.item()->AEGP_GetItemDimensions(source, &width, &height);
        if (floor.placement) {
            A_Matrix4 world{};
            layers->AEGP_GetLayerToWorldXform(layer, &time, &world);
            for (const AEGP_LayerStream stream :
                 {AEGP_LayerStream_ANCHORPOINT, AEGP_LayerStream_POSITION,
                  AEGP_LayerStream_ROTATE_X, AEGP_LayerStream_ROTATE_Y, AEGP_LayerStream_ROTATION,
                  AEGP_LayerStream_ORIENTATION, AEGP_LayerStream_SCALE}) {
                readStream(suites, layer, stream, time);
            }
        }
        selected.push_back(layer);
        times.push_back(time);
    }
    suites.utility()->AEGP_StartUndoGroup("Floor");
    for (std::size_t k = 0; k < selected.size(); ++k) {
        for (const AEGP_LayerStream stream : floor.written) {
            writeStream(suites, id, selected[k], stream, times[k]);
        }
    }
    for (const AEGP_LayerStream stream : floor.onceWritten) {
        if (!selected.empty()) writeStream(suites, id, selected[0], stream, times[0]);
    }
    suites.utility()->AEGP_EndUndoGroup();
    suites.collection()->AEGP_DisposeCollection(selection);
}

// Times f once, in seconds.
template <typename F>
double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times the palette's own action (a click on an item, or an idle call when item
// is 0) and then the replay of its floor on the same host, undoing each change untimed. The
// iteration's time is the action's; the counters give the floor's time, the ratio of the two
// and the action's time per layer.
template <typename Replay>
void timeAgainstFloor(benchmark::State& state, PluginBenchHost& bench, const std::string& palette,
                      int item, AEGP_PluginID id, Replay replay) {
    const auto layers = static_cast<double>(state.range(0));
    double actionSeconds = 0.0;
    double floorSeconds = 0.0;
    for (auto _ : state) {
        const double action = secondsOf([&] {
            bench.entry([&] {
                if (item == 0) {
                    bench.shell.idle();
                } else {
                    standin::clickItem(bench.shell, palette, item);
                }
            });
        });
        if (item != 0) bench.host.undo();
        const double floorTime = secondsOf([&] {
            bench.entry([&] {
                SuiteHandler suites(bench.host.basicSuite());
                replay(suites, id);
            });
        });
        if (item != 0) bench.host.undo();
        state.SetIterationTime(action);
        actionSeconds += action;
        floorSeconds += floorTime;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["floor_us"] = floorSeconds / n * 1e6;
    state.counters["ratio"] = actionSeconds / floorSeconds;
    state.counters["us_per_layer"] = actionSeconds / n / layers * 1e6;
}

}  // namespace strata
