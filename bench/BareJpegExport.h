#pragma once
// The bare-library JPG export that the export is measured against (bench_export in one
// process, bare_export as a whole program): `passes` renders of the graph by Coin's own
// SoOffscreenRenderer, the camera moved by a quarter pixel each pass (the 2 x 2 grid, as
// anti-aliasing passes are jittered), each pass read back with its alpha (four bytes a
// pixel, as the program reads its passes) and added into running sums, the average taken
// and given to TurboJPEG at the export's quality (4:4:4, rows bottom-up as GL gives them).

#include <turbojpeg.h>

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoCamera.h>
#include <Inventor/nodes/SoOrthographicCamera.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "picture/JpegCodec.h"

class CBareJpegExport {
public:
    CBareJpegExport(int side, const SbColor& background)
        : m_side(side), m_renderer(SbViewportRegion(short(side), short(side))), m_encoder(tjInitCompress()) {
        m_renderer.setComponents(SoOffscreenRenderer::RGB_TRANSPARENCY);
        m_renderer.setBackgroundColor(background);
    }
    ~CBareJpegExport() {
        if (m_encoder)
            tjDestroy(m_encoder);
    }
    CBareJpegExport(const CBareJpegExport&) = delete;
    CBareJpegExport& operator=(const CBareJpegExport&) = delete;

    bool Run(SoNode* root, int passes, const std::string& path) {
        if (!m_encoder)
            return false;
        SoCamera* camera = FindCamera(root);
        const SbVec3f home = camera ? camera->position.getValue() : SbVec3f(0, 0, 0);
        const float pixel = camera ? PixelSize(*camera) : 0;
        const size_t bytes = size_t(m_side) * size_t(m_side) * 4;
        m_sums.assign(bytes, 0);
        bool rendered = true;
        for (int p = 0; p < passes && rendered; ++p) {
            if (camera) {
                const float dx = (p % 2 == 0 ? -0.25f : 0.25f) * pixel,
                            dy = (p / 2 % 2 == 0 ? -0.25f : 0.25f) * pixel;
                SbVec3f right(1, 0, 0), up(0, 1, 0);
                camera->orientation.getValue().multVec(SbVec3f(1, 0, 0), right);
                camera->orientation.getValue().multVec(SbVec3f(0, 1, 0), up);
                camera->position.setValue(home + right * dx + up * dy);
            }
            rendered = m_renderer.render(root);
            const unsigned char* pass = m_renderer.getBuffer();
            for (size_t j = 0; rendered && j < bytes; ++j)
                m_sums[j] = uint16_t(m_sums[j] + pass[j]);
        }
        if (camera)
            camera->position.setValue(home);
        if (!rendered)
            return false;
        m_average.resize(bytes);
        for (size_t j = 0; j < bytes; ++j)
            m_average[j] = uint8_t((m_sums[j] + unsigned(passes) / 2) / unsigned(passes));
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        if (tjCompress2(m_encoder, m_average.data(), m_side, m_side * 4, m_side, TJPF_RGBX, &jpeg, &size, TJSAMP_444,
                        JpegCodec::kExportQuality, TJFLAG_BOTTOMUP) != 0)
            return false;
        FILE* file = std::fopen(path.c_str(), "wb");
        const bool written = file && std::fwrite(jpeg, 1, size, file) == size;
        if (file)
            std::fclose(file);
        tjFree(jpeg);
        return written;
    }

private:
    static SoCamera* FindCamera(SoNode* root) {
        SoSearchAction search;
        search.setType(SoCamera::getClassTypeId());
        search.setInterest(SoSearchAction::FIRST);
        search.apply(root);
        return search.getPath() ? static_cast<SoCamera*>(search.getPath()->getTail()) : nullptr;
    }
    // One pixel's size in the scene at the camera's focal distance.
    float PixelSize(const SoCamera& camera) const {
        if (camera.isOfType(SoPerspectiveCamera::getClassTypeId())) {
            const float angle = static_cast<const SoPerspectiveCamera&>(camera).heightAngle.getValue();
            return 2 * camera.focalDistance.getValue() * std::tan(angle / 2) / float(m_side);
        }
        if (camera.isOfType(SoOrthographicCamera::getClassTypeId()))
            return static_cast<const SoOrthographicCamera&>(camera).height.getValue() / float(m_side);
        return 0;
    }

    int m_side;
    SoOffscreenRenderer m_renderer;
    tjhandle m_encoder;
    std::vector<uint16_t> m_sums;
    std::vector<unsigned char> m_average;
};
