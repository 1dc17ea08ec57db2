// Plain copy for blits that read the source one to one (no material, no scale or offset of the
// texture coordinates), so nothing falls outside it: the blit shader's result without its tests.
in vec2 v_uv;

uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, v_uv);
}
