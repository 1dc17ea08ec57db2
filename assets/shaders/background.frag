// Scrolling backgrounds and water: the texture moves by its offsets (in texture widths and
// heights; a falling offset moves the picture left or down). The picture must repeat.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform float _xOffset;   // default 0
uniform float _yOffset;   // default 0
uniform float _XOffset2;  // default 0
uniform float _YOffset2;  // default 0

out vec4 fragColor;

void main() {
    vec2 shift = vec2(_xOffset + _XOffset2, _yOffset + _YOffset2);
    fragColor = texture(_MainTex, v_uv - shift) * v_color;
}
