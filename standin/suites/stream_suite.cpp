/*
 * Serves the stream suite on the current host's project. Values can be read straight from a layer
 * and stream number, or through stream handles that getNewLayerStream issues and disposeStream
 * retires. Each stream number's dimension in the stream catalogue decides whether a value travels
 * in the one_d or the three_d field of AEGP_StreamVal, in both directions. Times pass through
 * secondsAt, which checks the mode and converts the time to seconds. Writes go through the project
 * edits with the host's history, and keyframed streams and non-finite values are refused.
 */
#include "standin/suites/stream_suite.h"

#include "standin/project/host_time.h"
#include "standin/project/project_edits.h"
#include "standin/project/stream_catalogue.h"
#include "standin/suites/call_arguments.h"
#include "standin/suites/handle_access.h"
#include "standin/suites/host_call.h"

namespace strata::standin {

namespace {

std::string describeStream(Host& host, AEGP_StreamRefH stream) {
    return describeHandle(host.handles(), stream, HandleKind::stream);
}

int dimensionOf(AEGP_LayerStream number) {
    // The dimension comes from the catalogue entry for the stream number.
    return findStreamInfo(number)->dimension;
}

AEGP_StreamType typeOf(AEGP_LayerStream number) {
    // Dimension 3 gives ThreeD, and every other dimension gives OneD.
    return dimensionOf(number) == 3 ? AEGP_StreamType_ThreeD : AEGP_StreamType_OneD;
}

// Layer time and composition time are the same (layers start with their composition).
double secondsAt(AEGP_LTimeMode timeMode, const A_Time* time) {
    // The mode is checked before the time pointer. Only layer time and composition time are
    // accepted.
    if (timeMode != AEGP_LTimeMode_LayerTime && timeMode != AEGP_LTimeMode_CompTime) {
        refuse(A_Err_PARAMETER);
    }
    const auto seconds = secondsOf(required(time));
    // A time that secondsOf cannot convert is refused with A_Err_PARAMETER.
    if (!seconds) refuse(A_Err_PARAMETER);
    return *seconds;
}

AEGP_StreamVal streamVal(const Vector3& value, AEGP_LayerStream number) {
    // The value is zero-initialized, so the fields that are not filled below stay zero.
    AEGP_StreamVal val{};
    if (dimensionOf(number) == 3) {
        // For a three-dimensional stream such as position, {320, 240, 0} fills three_d. For a
        // one-dimensional stream only x is kept, in one_d, and y and z are dropped.
        val.three_d = {value.x, value.y, value.z};
    } else {
        val.one_d = value.x;
    }
    return val;
}

Vector3 valueOf(const AEGP_StreamVal& val, AEGP_LayerStream number) {
    if (dimensionOf(number) == 3) return {val.three_d.x, val.three_d.y, val.three_d.z};
    // A one-dimensional value is read into x, with y and z set to 0, matching how streamVal packs
    // it.
    return {val.one_d, 0.0, 0.0};
}

std::string describeRead(const std::string& what, AEGP_LTimeMode timeMode, const A_Time* time,
                         A_Boolean preExpression) {
    return what + ", time mode " + std::to_string(timeMode) + ", " + describeTime(time) +
           (preExpression ? ", before expressions" : ", after expressions");
}

A_Err getLayerStreamValue(AEGP_LayerH layerH, AEGP_LayerStream whichStream, AEGP_LTimeMode timeMode,
                          const A_Time* time, A_Boolean preExpression, AEGP_StreamVal* value,
                          AEGP_StreamType* streamType) {
    return hostCall(
        "AEGP_GetLayerStreamValue",
        [&](Host& host) {
            return describeRead(describeHandle(host.handles(), layerH, HandleKind::layer) + ", " +
                                    describeStreamNumber(whichStream),
                                timeMode, time, preExpression);
        },
        [&](Host& host) {
            AEGP_StreamVal& out = required(value);
            const LayerAccess access = resolveLayer(host, layerH);
            // The stream number must be one the layer carries. Otherwise the call is refused
            // before the time is looked at.
            const Stream* stream = findStream(access.layer, whichStream);
            if (stream == nullptr) refuse(A_Err_PARAMETER);
            const double seconds = secondsAt(timeMode, time);
            // preExpression selects the value before or after expressions, and the result is
            // packed by the dimension of the requested number.
            out = streamVal(streamValueAt(*stream, seconds, preExpression != 0), whichStream);
            // The type output is optional and is written only when a pointer is given.
            if (streamType != nullptr) *streamType = typeOf(whichStream);
        });
}

A_Err getNewLayerStream(AEGP_PluginID, AEGP_LayerH layerH, AEGP_LayerStream whichStream,
                        AEGP_StreamRefH* streamH) {
    return hostCall(
        "AEGP_GetNewLayerStream",
        [&](Host& host) {
            return describeHandle(host.handles(), layerH, HandleKind::layer) + ", " +
                   describeStreamNumber(whichStream);
        },
        [&](Host& host) {
            AEGP_StreamRefH& out = required(streamH);
            const LayerAccess access = resolveLayer(host, layerH);
            // The stream is checked before issuing, so handles are issued only for streams the
            // layer has.
            if (findStream(access.layer, whichStream) == nullptr) refuse(A_Err_PARAMETER);
            // The handle records the composition, the layer and the stream number rather than the
            // stream itself. resolveStream looks the stream up again each time the handle is used.
            out = static_cast<AEGP_StreamRefH>(host.handles().issue(
                {HandleKind::stream, access.ref.comp, access.ref.layer, whichStream}));
        });
}

A_Err disposeStream(AEGP_StreamRefH streamH) {
    return hostCall(
        "AEGP_DisposeStream", [&](Host& host) { return describeStream(host, streamH); },
        [&](Host& host) {
            // When retire does not accept the handle as a live stream handle, the call is refused
            // with A_Err_PARAMETER.
            if (!host.handles().retire(streamH, HandleKind::stream)) refuse(A_Err_PARAMETER);
        });
}

A_Err getNewStreamValue(AEGP_PluginID, AEGP_StreamRefH streamH, AEGP_LTimeMode timeMode,
                        const A_Time* time, A_Boolean preExpression, AEGP_StreamValue* value) {
    return hostCall(
        "AEGP_GetNewStreamValue",
        [&](Host& host) {
            return describeRead(describeStream(host, streamH), timeMode, time, preExpression);
        },
        [&](Host& host) {
            AEGP_StreamValue& out = required(value);
            const StreamAccess access = resolveStream(host, streamH);
            const double seconds = secondsAt(timeMode, time);
            // The value record carries back the handle it was read through.
            out.streamH = streamH;
            out.val =
                streamVal(streamValueAt(access.stream, seconds, preExpression != 0), access.number);
        });
}

// Value records hold nothing the host must free.
A_Err disposeStreamValue(AEGP_StreamValue* value) {
    // Only the pointer is checked, because there is nothing to release.
    return hostCall(
        "AEGP_DisposeStreamValue", [](Host&) { return std::string(); },
        [&](Host&) { required(value); });
}

// The value becomes the stream's value before its expression, as one undoable change. Refused,
// changing nothing: a stream with keyframes (A_Err_GENERIC) and a value that is not finite
// (A_Err_PARAMETER, also recorded as a fault of the plug-in).
A_Err setStreamValue(AEGP_PluginID, AEGP_StreamRefH streamH, AEGP_StreamValue* value) {
    return hostCall(
        "AEGP_SetStreamValue",
        [&](Host& host) {
            // The describer tolerates an unknown handle or a null value by describing the handle
            // alone. The value can only be decoded once the stream number is known.
            const auto target = host.handles().find(streamH, HandleKind::stream);
            if (!target || value == nullptr) return describeStream(host, streamH);
            return describeStream(host, streamH) + ", " +
                   describeValue(valueOf(value->val, target->stream), dimensionOf(target->stream));
        },
        [&](Host& host) {
            const AEGP_StreamValue& in = required(value);
            const StreamAccess access = resolveStream(host, streamH);
            // The incoming value is decoded by the dimension of the handle's stream number.
            const Vector3 newValue = valueOf(in.val, access.number);
            // Each case other than done ends in refuse and has no break, so these cases rely on
            // refuse leaving the body.
            switch (standin::setStreamValue(host.project(), host.history(), access.layer.ref,
                                            access.number, newValue)) {
                case EditResult::done:
                    return;
                case EditResult::keyframed:
                    refuse(A_Err_GENERIC);
                case EditResult::notFinite:
                    // A non-finite value is recorded as a fault of the plug-in before the call is
                    // refused.
                    host.addFault("non-finite value",
                                  describeValue(newValue, dimensionOf(access.number)) +
                                      " written to " + describeStream(host, streamH) +
                                      " was refused");
                    refuse(A_Err_PARAMETER);
                default:
                    // Any other edit result is refused as a bad parameter.
                    refuse(A_Err_PARAMETER);
            }
        });
}

A_Err getStreamType(AEGP_StreamRefH streamH, AEGP_StreamType* streamType) {
    return hostCall(
        "AEGP_GetStreamType", [&](Host& host) { return describeStream(host, streamH); },
        [&](Host& host) {
            AEGP_StreamType& out = required(streamType);
            // The type follows from the stream number held by the handle.
            out = typeOf(resolveStream(host, streamH).number);
        });
}

// The entries are initialized by position and must follow the member order of AEGP_StreamSuite7.
const AEGP_StreamSuite7 kSuite = {getLayerStreamValue, getNewLayerStream,  disposeStream,
                                  getNewStreamValue,   disposeStreamValue, setStreamValue,
                                  getStreamType};

}  // namespace

const AEGP_StreamSuite7& streamSuite7() {
    return kSuite;
}

}  // namespace strata::standin
