// Sprite masks: only texels above the cut-off reach the stencil (colour writes are off).
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform float _Cutoff;

out vec4 fragColor;

void main() {
    if (texture(_MainTex, v_uv).a <= _Cutoff) discard;
    fragColor = v_color;
}
