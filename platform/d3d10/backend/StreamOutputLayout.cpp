#include "d3d10/backend/StreamOutputLayout.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace platform {
namespace {

struct Output {
  std::string name;
  std::string base;  // "float", "int" or "uint"
  UINT width = 0;
};

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The GLSL output the entry names, as the compiler names stage outputs; false when the shader
// has none such.
bool findOutput(const ShaderBytecode& shader, const D3D10_SO_DECLARATION_ENTRY& entry, Output& output) {
  const std::string semantic = upper(entry.SemanticName);
  if (semantic == "SV_POSITION" && entry.SemanticIndex == 0) {
    output = {"gl_Position", "float", 4};
    return true;
  }
  const char* prefix = shader.stage == ShaderStage::Vertex ? vertexOutputPrefix : geometryOutputPrefix;
  const std::string name = prefix + semantic + std::to_string(entry.SemanticIndex);
  std::smatch found;
  if (!std::regex_search(shader.glsl, found, std::regex(R"(\bout\s+(\w+)\s+)" + name + R"(\s*;)"))) return false;
  const std::string type = found[1].str();
  const char first = type.empty() ? 'f' : type[0];
  output.name = name;
  output.base = first == 'i' ? "int" : first == 'u' ? "uint" : "float";
  output.width = std::isdigit(static_cast<unsigned char>(type.back())) ? static_cast<UINT>(type.back() - '0') : 1;
  return true;
}

std::string captureType(const Output& output, UINT count) {
  if (count == 1) return output.base;
  const std::string prefix = output.base == "int" ? "i" : output.base == "uint" ? "u" : "";
  return prefix + "vec" + std::to_string(count);
}

void addSkips(std::vector<std::string>& varyings, UINT components) {
  for (; components > 0; components -= std::min(components, 4u)) {
    varyings.push_back("gl_SkipComponents" + std::to_string(std::min(components, 4u)));
  }
}

// The output layout names the primitive beside max_vertices, in either order.
GLenum emittedPrimitive(const std::string& glsl) {
  std::smatch found;
  if (!std::regex_search(glsl, found,
                         std::regex(R"(layout\s*\([^)]*\b(points|line_strip|triangle_strip)\b[^)]*\)\s*out\b)"))) {
    return GL_POINTS;
  }
  if (found[1] == "line_strip") return GL_LINES;
  return found[1] == "triangle_strip" ? GL_TRIANGLES : GL_POINTS;
}

// Where declarations may start: after the leading preprocessor lines.
std::size_t bodyStart(const std::string& glsl) {
  std::smatch found;
  if (!std::regex_search(glsl, found, std::regex(R"(^(\s*#[^\n]*\n)*)"))) return 0;
  return static_cast<std::size_t>(found.length(0));
}

// Adds the capture outputs and the code that fills them as each vertex leaves the shader.
std::string withCaptures(const ShaderBytecode& shader, const std::string& declarations, const std::string& assignments) {
  std::string glsl = shader.glsl;
  if (shader.stage == ShaderStage::Vertex) {
    glsl = std::regex_replace(glsl, std::regex(R"(\bvoid\s+main\s*\(\s*(void)?\s*\))"), "void platform_streamMain()");
    glsl.insert(bodyStart(glsl), declarations);
    return glsl + "void main()\n{\n    platform_streamMain();\n" + assignments + "}\n";
  }
  glsl = std::regex_replace(glsl, std::regex(R"(\bEmitVertex\s*\(\s*\))"), "platform_streamVertex()");
  glsl.insert(bodyStart(glsl), declarations + "void platform_streamVertex();\n");
  return glsl + "void platform_streamVertex()\n{\n" + assignments + "    EmitVertex();\n}\n";
}

}  // namespace

HRESULT buildStreamOutputLayout(const ShaderBytecode& shader, const D3D10_SO_DECLARATION_ENTRY* entries,
                                UINT entryCount, UINT stride, StreamOutputLayout& layout, std::string& glsl) {
  if (entries == nullptr || entryCount == 0 || entryCount > D3D10_SO_SINGLE_BUFFER_COMPONENT_LIMIT) {
    return E_INVALIDARG;
  }
  std::vector<D3D10_SO_DECLARATION_ENTRY> sorted(entries, entries + entryCount);
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.OutputSlot < b.OutputSlot; });
  const bool oneBuffer = sorted.back().OutputSlot == 0;
  StreamOutputLayout built;
  std::string declarations, assignments;
  UINT components = 0;
  for (std::size_t index = 0; index < sorted.size(); ++index) {
    const D3D10_SO_DECLARATION_ENTRY& entry = sorted[index];
    if (entry.OutputSlot >= D3D10_SO_BUFFER_SLOT_COUNT || entry.ComponentCount == 0 ||
        entry.StartComponent + entry.ComponentCount > 4) {
      return E_INVALIDARG;
    }
    // Several buffers take one entry each.
    if (!oneBuffer && index > 0 && sorted[index - 1].OutputSlot == entry.OutputSlot) return E_INVALIDARG;
    if (index > 0 && sorted[index - 1].OutputSlot != entry.OutputSlot) built.varyings.push_back("gl_NextBuffer");
    components += entry.ComponentCount;
    built.strides[entry.OutputSlot] += 4u * entry.ComponentCount;
    if (entry.SemanticName == nullptr) {
      addSkips(built.varyings, entry.ComponentCount);
      continue;
    }
    Output output;
    if (!findOutput(shader, entry, output) || entry.StartComponent + entry.ComponentCount > output.width) {
      return E_INVALIDARG;
    }
    const std::string capture = "platform_stream" + std::to_string(index);
    const std::string swizzle =
        output.width == 1 ? "" : "." + std::string("xyzw").substr(entry.StartComponent, entry.ComponentCount);
    declarations += std::string(output.base == "float" ? "" : "flat ") + "out " + captureType(output, entry.ComponentCount) +
                    " " + capture + ";\n";
    assignments += "    " + capture + " = " + output.name + swizzle + ";\n";
    built.varyings.push_back(capture);
  }
  if (components > D3D10_SO_SINGLE_BUFFER_COMPONENT_LIMIT) return E_INVALIDARG;
  if (oneBuffer) {
    // The stride may leave room after the declared components, never less.
    if (stride % 4 != 0 || (stride != 0 && stride < built.strides[0])) return E_INVALIDARG;
    if (stride > built.strides[0]) {
      addSkips(built.varyings, (stride - built.strides[0]) / 4);
      built.strides[0] = stride;
    }
  }
  built.streams = true;
  built.vertexStage = shader.stage == ShaderStage::Vertex;
  built.primitive = built.vertexStage ? 0 : emittedPrimitive(shader.glsl);
  glsl = withCaptures(shader, declarations, assignments);
  layout = std::move(built);
  return S_OK;
}

}  // namespace platform
