#pragma once
#include "engine/platform/GLVertexArray.h"

namespace engine
{

class Camera;
class GLMaterialBinder;
struct UIDrawList;

// Draws the UI's draw list: the batches of one camera after that camera's scene, the overlay
// batches over everything at the end of the frame. Scissor rects clip masked graphics.
class GLUiRenderer
{
public:
    explicit GLUiRenderer(GLMaterialBinder& binder);

    // The batches drawn for `camera`; none: the screen-space overlay batches.
    void Draw(const UIDrawList& list, const Camera* camera);

private:
    GLMaterialBinder& m_Binder;
    GLVertexArray m_Array;
    const void* m_Uploaded = nullptr; // the list whose vertices the buffers hold this frame
    unsigned long long m_UploadedFrame = 0;
};

} // namespace engine
