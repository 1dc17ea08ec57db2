// Shared vertex stage: world-space vertices for cameras, clip-space quads for blits.
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

uniform mat4 u_viewProj;
// xy scales and zw offsets the texture coordinates (blits to the screen).
uniform vec4 u_uvTransform;

out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 0.0, 1.0);
}
