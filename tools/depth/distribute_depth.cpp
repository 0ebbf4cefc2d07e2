/*
 * Chooses a depth offset for each selected 3D layer and applies it. depthOffsets deals values
 * between 0 and the Z offset according to the chosen style: by selection position, by shuffled
 * order, by random draws or by each layer's scaled area. distributeDepth gathers the layers, takes
 * a seed from the tick count, and runs applyDepth on each layer in parents-first order inside one
 * undo group. It then reports every layer left unchanged in one alert.
 */
#include "tools/depth/distribute_depth.h"

#include <string>
#include <utility>

#include "host/gather_selected_layers.h"
#include "host/parents_first.h"
#include "host/undo_group.h"
#include "kernel/random_sequence.h"
#include "platform/os_functions.h"
#include "tools/depth/apply_depth.h"

namespace strata {

namespace {

struct Range {
    double zmin;
    double zmax;
};

// Equal steps dealt in `order`; the running value grows by repeated addition.
void evenSpread(RealArray& depths, const IndexArray& order, Range r) {
    const int n = depths.count();
    // Example: five layers with a range of 0 to 100 get 0, 25, 50, 75 and 100 in the order given;
    // a single layer gets zmax.
    double value = n == 1 ? r.zmax : r.zmin;
    const double step = n == 1 ? 0.0 : (r.zmax - r.zmin) / (n - 1);
    for (int i = 0; i < n; ++i) {
        depths.item(order.item(i)) = value;
        value += step;
    }
}

double randomInRange(Range r) {
    // A draw of 0.5 with a range of 0 to 200 gives 100.
    return static_cast<double>(drawRandom(0)) * (r.zmax - r.zmin) + r.zmin;
}

void randomSpreadSorted(RealArray& depths, const IndexArray& order, Range r) {
    const int n = depths.count();
    RealArray values(0, 10);
    for (int i = 0; i < n; ++i) {
        values.append(randomInRange(r));
    }
    for (int j = 0; j < n - 1; ++j) {  // exchange sort: equal values stay put
        for (int k = j + 1; k < n; ++k) {
            // Sorted ascending, so the first layer in order gets the smallest draw.
            if (values.item(j) > values.item(k)) std::swap(values.item(j), values.item(k));
        }
    }
    // depthOffsets passes the identity order here, so the sorted draws follow selection order.
    for (int i = 0; i < n; ++i) {
        depths.item(order.item(i)) = values.item(i);
    }
}

void randomSpread(RealArray& depths, IndexArray& order, Range r, std::int32_t seed) {
    // Shuffling first decides which layer takes which draw.
    shuffleIndices(order, seed);
    for (int i = 0; i < depths.count(); ++i) {
        depths.item(order.item(i)) = randomInRange(r);
    }
}

double scaledArea(const SelectedLayer& layer) {
    const Vector3 s = xformScale(layer.transform);
    // Only x and y scale enter; rotation and z scale play no part.
    return (s.x * layer.sourceWidth) * (s.y * layer.sourceHeight);
}

struct AreaBounds {
    double amin = 0.0;
    double amax = 0.0;
};

// A bound of 0 counts as not yet set, so the next area replaces it.
AreaBounds areaBounds(const RealArray& areas) {
    AreaBounds b;
    for (double a : areas) {
        if (b.amin == 0.0 || b.amin > a) b.amin = a;
        if (b.amax == 0.0 || b.amax < a) b.amax = a;
    }
    return b;
}

void foregroundBackground(RealArray& depths, const RealArray& areas, Range r) {
    const AreaBounds b = areaBounds(areas);
    // Example: areas of 100, 400 and 1100 give a threshold of 0.3 × 1000 + 100 = 400. Only 100
    // falls below it and stays at zmin; 400 and 1100 go to zmax.
    const double threshold = (b.amax - b.amin) * 0.3 + b.amin;
    for (int i = 0; i < depths.count(); ++i) {
        // When all areas are equal, the threshold equals each of them, so every layer goes to
        // zmax.
        depths.item(i) = areas.item(i) < threshold ? r.zmin : r.zmax;
    }
}

void foreMidBackground(RealArray& depths, const RealArray& areas, Range r) {
    const double mid = (r.zmax - r.zmin) * 0.5 + r.zmin;
    const AreaBounds b = areaBounds(areas);
    const double low = (b.amax - b.amin) * 0.15 + b.amin;
    // Example: areas from 100 to 1100 give low 250 and high 900. An area of 200 goes to zmin, 500
    // to mid and 1000 to zmax.
    const double high = (b.amax - b.amin) * 0.8 + b.amin;
    for (int i = 0; i < depths.count(); ++i) {
        const double a = areas.item(i);
        // When all areas are equal, each sits at both bounds and so gets mid.
        depths.item(i) = a < low ? r.zmin : (a > high ? r.zmax : mid);
    }
}

RealArray areasOf(const GrowArray<SelectedLayer>& layers) {
    RealArray areas(0, 10);
    for (const SelectedLayer& layer : layers) {
        areas.append(scaledArea(layer));
    }
    return areas;
}

// Counts of layers left unchanged, for the closing alert.
struct Unchanged {
    int refused = 0;
    int notFinite = 0;
    int notRead = 0;
    int noUndoStep = 0;
    int total() const { return refused + notFinite + notRead + noUndoStep; }
};

std::string layersText(int n) {
    return std::to_string(n) + (n == 1 ? " layer" : " layers");
}

std::string unchangedMessage(const Unchanged& u) {
    std::string text = "Strata Depth: " + layersText(u.total()) +
                       (u.total() == 1 ? " was" : " were") + " not changed.";
    // Each cause adds its own sentence only when its count is above zero.
    if (u.refused > 0) {
        text += " " + layersText(u.refused) +
                ": the host refused the new Position or Scale (a property animated with "
                "keyframes cannot be set to one value).";
    }
    if (u.notFinite > 0) {
        text += " " + layersText(u.notFinite) + ": the new values were not finite numbers.";
    }
    if (u.notRead > 0) {
        text += " " + layersText(u.notRead) + ": the Position or Scale could not be read.";
    }
    if (u.noUndoStep > 0) {
        text += " The host could not open the undo step, so nothing was written.";
    }
    return text;
}

}  // namespace

DepthStyle depthStyleNamed(const std::string& styleName) {
    int index = 0;
    for (const char* name : kDepthStyleNames) {
        // The style is the name's position in kDepthStyleNames, so that array and the enum share
        // one order; an unknown name gives NoDistribution.
        if (styleName == name) return static_cast<DepthStyle>(index);
        ++index;
    }
    return DepthStyle::NoDistribution;
}

RealArray depthOffsets(const GrowArray<SelectedLayer>& layers, double zOffset, DepthStyle style,
                       std::int32_t seed) {
    const int n = layers.count();
    // A negative Z offset puts zmax below zmin; the styles use zmax minus zmin as it stands, so
    // even steps and random spans turn negative.
    const Range r{0.0, zOffset};
    RealArray depths(0, 10);
    IndexArray order(0, 10);
    // Every layer starts at zmax, with order as the identity; the styles overwrite these values
    // and NoDistribution keeps them.
    depths.setCount(n);
    order.setCount(n);
    for (int i = 0; i < n; ++i) {
        depths.item(i) = r.zmax;
        order.item(i) = i;
    }
    // Bottom At Back would place a last layer that is not there.
    if (n < 1) return depths;
    drawRandom(seed);
    switch (style) {
        case DepthStyle::EvenSpreadSelectionOrder:
            evenSpread(depths, order, r);
            break;
        case DepthStyle::EvenSpreadRandomOrder:
            shuffleIndices(order, seed);
            evenSpread(depths, order, r);
            break;
        case DepthStyle::RandomSpreadSelectionOrder:
            randomSpreadSorted(depths, order, r);
            break;
        case DepthStyle::RandomSpreadRandomOrder:
            randomSpread(depths, order, r, seed);
            break;
        case DepthStyle::RandomSpreadBottomAtBack:
            randomSpread(depths, order, r, seed);
            // Forces the last gathered layer to the full offset; n is at least 1 here.
            depths.item(n - 1) = r.zmax;
            break;
        case DepthStyle::ForegroundBackground:
            foregroundBackground(depths, areasOf(layers), r);
            break;
        case DepthStyle::ForeMidBackground:
            foreMidBackground(depths, areasOf(layers), r);
            break;
        case DepthStyle::NoDistribution:
            break;  // every layer at zmax
    }
    return depths;
}

void distributeDepth(SuiteHandler& suites, AEGP_PluginID pluginId, const SelectedLayer* camera,
                     double zOffset, const std::string& styleName, bool preserveScreenSize) {
    GrowArray<SelectedLayer> layers(0, 10);
    double compWidth = 0.0;
    double compHeight = 0.0;
    double compPixelAspect = 1.0;
    gatherSelectedLayers(suites, pluginId, layers, {.only3D = true}, &compWidth, &compHeight,
                         &compPixelAspect);
    if (layers.count() < 1) return;

    // The tick count is taken at each Apply, so the random styles vary from run to run.
    const auto seed = static_cast<std::int32_t>(GetTickCount());
    const RealArray depths = depthOffsets(layers, zOffset, depthStyleNamed(styleName), seed);

    const ItemSize comp{compWidth, compHeight, compPixelAspect};
    // Parents are written before their children, and parentChanged tells applyDepth when a layer's
    // parent was written earlier in this run.
    const GrowArray<WriteStep> order = parentsFirst(suites, layers);
    Unchanged unchanged;
    {
        // The enclosing block closes the undo group before the alert is shown.
        const UndoGroup undo(suites, kDepthUndoName);
        // Without an undo step nothing is written, and every layer is counted as unchanged.
        if (!undo.opened()) unchanged.noUndoStep = layers.count();
        for (int k = 0; undo.opened() && k < order.count(); ++k) {
            // depths is indexed by gathered position, not by write order.
            const int i = order.item(k).index;
            switch (applyDepth(suites, pluginId, camera, layers.item(i), comp, depths.item(i),
                               preserveScreenSize, order.item(k).parentChanged)) {
                case DepthOutcome::Changed:
                    break;
                case DepthOutcome::Refused:
                    ++unchanged.refused;
                    break;
                case DepthOutcome::NotFinite:
                    ++unchanged.notFinite;
                    break;
                case DepthOutcome::NotRead:
                    ++unchanged.notRead;
                    break;
            }
        }
    }
    if (unchanged.total() > 0) {
        // A single alert lists every cause together.
        suites.utility()->AEGP_ReportInfo(pluginId, unchangedMessage(unchanged).c_str());
    }
}

}  // namespace strata
