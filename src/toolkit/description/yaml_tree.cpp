/*
 * Turns YAML text into a tree of Nodes and a tree back into text, using libyaml's event interface.
 * Reading pulls events one at a time and builds nodes recursively, with positions kept for error
 * messages; writing walks the tree and sends the matching events. Bad input ends in a
 * DescriptionError that carries file, line and column, while a failed write throws a
 * runtime_error.
 */
#include "toolkit/description/yaml_tree.h"

#include <yaml.h>

#include <memory>
#include <string_view>

namespace plove::toolkit {

namespace {

// Deeper than any description goes; a deeper document (a mistake, or a file
// that is not a description at all) is refused before its nesting can use
// up the stack.
constexpr int kMaxDepth = 64;

// Holds one current event. ParseNode expects a node's first event to be current and returns with
// its last one still current, so the caller must call Next to move on.
class Parser {
 public:
  // libyaml and text_ both read the caller's string in place, so it must outlive the parser.
  Parser(const std::string& file, const std::string& text) : file_(file), text_(text) {
    yaml_parser_initialize(&parser_);
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
  }
  ~Parser() {
    if (haveEvent_) yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Node ParseDocument() {
    Expect(YAML_STREAM_START_EVENT);
    Next();
    if (event_.type == YAML_STREAM_END_EVENT) return Node::Mapping();  // an empty file
    if (event_.type != YAML_DOCUMENT_START_EVENT) Fail("expected a document");
    Next();
    Node root = ParseNode();
    Next();
    if (event_.type != YAML_DOCUMENT_END_EVENT) Fail("expected the end of the document");
    // One more event is read after the document so that a second document is refused and not
    // silently dropped.
    Next();
    if (event_.type != YAML_STREAM_END_EVENT) Fail("only one document is allowed");
    return root;
  }

 private:
  // Parses the node that starts with the current event, depth levels
  // inside the document's root.
  Node ParseNode(int depth = 0) {
    Node n;
    // libyaml counts lines and columns from 0, messages from 1.
    n.line = static_cast<int>(event_.start_mark.line) + 1;
    n.column = static_cast<int>(event_.start_mark.column) + 1;
    bool nests =
        event_.type == YAML_SEQUENCE_START_EVENT || event_.type == YAML_MAPPING_START_EVENT;
    // The root has depth 0, so 64 nested lists or mappings pass and the 65th is refused. Scalars
    // don't recurse and are not checked.
    if (nests && depth >= kMaxDepth)
      throw DescriptionError(file_, n.line, n.column,
                             "nested more than " + std::to_string(kMaxDepth) + " levels deep");
    switch (event_.type) {
      case YAML_SCALAR_EVENT:
        // Copied by length because the event's buffer is freed by the next call to Next.
        n.value.assign(reinterpret_cast<const char*>(event_.data.scalar.value),
                       event_.data.scalar.length);
        n.style = ScalarStyle(event_.data.scalar.style);
        return n;
      case YAML_SEQUENCE_START_EVENT:
        n.kind = Node::Kind::Sequence;
        // The first Next steps past the start event, later ones past each item's last event. The
        // end event stays current for the caller.
        for (Next(); event_.type != YAML_SEQUENCE_END_EVENT; Next())
          n.items.push_back(ParseNode(depth + 1));
        return n;
      case YAML_MAPPING_START_EVENT:
        n.kind = Node::Kind::Mapping;
        for (Next(); event_.type != YAML_MAPPING_END_EVENT; Next()) {
          Node key = ParseNode(depth + 1);
          if (key.kind != Node::Kind::Scalar)
            throw DescriptionError(file_, key.line, key.column, "a key must be a plain value");
          Next();
          Node value = ParseNode(depth + 1);
          // Pairs keep the document's order, and a repeated key is stored again, not refused here.
          n.pairs.emplace_back(std::move(key), std::move(value));
        }
        return n;
      case YAML_ALIAS_EVENT:
        throw DescriptionError(file_, n.line, n.column, "aliases (*name) are not supported");
      default:
        Fail("unexpected YAML structure");
    }
  }

  static Node::Style ScalarStyle(yaml_scalar_style_t s) {
    switch (s) {
      case YAML_PLAIN_SCALAR_STYLE:
        return Node::Style::Plain;
      case YAML_LITERAL_SCALAR_STYLE:
      // Folded text arrives with its lines already joined, so from here on it is treated like
      // literal text.
      case YAML_FOLDED_SCALAR_STYLE:
        return Node::Style::Literal;
      default:
        return Node::Style::Quoted;
    }
  }

  void Expect(yaml_event_type_t type) {
    Next();
    if (event_.type != type) Fail("unexpected YAML structure");
  }

  void Next() {
    if (haveEvent_) yaml_event_delete(&event_);
    // Cleared before the parse, which may throw, so that the destructor doesn't delete an event
    // that was never obtained.
    haveEvent_ = false;
    if (!yaml_parser_parse(&parser_, &event_)) {
      const yaml_mark_t& m = parser_.problem_mark;
      std::string what = parser_.problem ? parser_.problem : "YAML syntax error";
      if (IndentedWithTab(m.index)) what += " (a tab: YAML indents with spaces)";
      // A colon and a blank inside a plain text starts a mapping: the
      // usual slip in a message or a description.
      if (what == "mapping values are not allowed in this context")
        what += " (a text with \": \" in it must be quoted: 'Note: ...' or \"Note: ...\")";
      throw DescriptionError(file_, static_cast<int>(m.line) + 1, static_cast<int>(m.column) + 1,
                             what);
    }
    haveEvent_ = true;
  }

  // Whether the line of a place begins with blanks among which is a tab.
  bool IndentedWithTab(std::size_t index) const {
    std::size_t start = text_.rfind('\n', index == 0 ? 0 : index - 1);
    start = start == std::string_view::npos || index == 0 ? 0 : start + 1;
    // Stops at the first character that is neither blank nor tab, so a tab later in the line
    // doesn't count.
    for (std::size_t i = start; i < text_.size() && (text_[i] == ' ' || text_[i] == '\t'); ++i)
      if (text_[i] == '\t') return true;
    return false;
  }

  // Reports the place of the current event, so one must be held; Next therefore throws by itself
  // when parsing fails.
  [[noreturn]] void Fail(const std::string& what) {
    throw DescriptionError(file_, static_cast<int>(event_.start_mark.line) + 1,
                           static_cast<int>(event_.start_mark.column) + 1, what);
  }

  std::string file_;
  std::string_view text_;
  yaml_parser_t parser_;
  yaml_event_t event_{};
  bool haveEvent_ = false;
};

// A final line break yields a last empty line: "a\n" gives "a" and "", and an empty text gives one
// empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t nl = text.find('\n', from);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(from, nl - from));
    from = nl + 1;
  }
  return lines;
}

// The output callback gets this object's address, so an Emitter must stay where it was
// constructed.
class Emitter {
 public:
  Emitter() {
    yaml_emitter_initialize(&emitter_);
    yaml_emitter_set_output(&emitter_, &Emitter::Write, this);
    // Without this, libyaml would write non-ASCII characters as escapes.
    yaml_emitter_set_unicode(&emitter_, 1);
    yaml_emitter_set_width(&emitter_, 100);
    yaml_emitter_set_indent(&emitter_, 2);
  }
  ~Emitter() { yaml_emitter_delete(&emitter_); }

  // libyaml demands this event order. The 1 passed to the document events makes their markers
  // implicit, so no "---" is asked for.
  std::string Run(const Node& root) {
    yaml_event_t e;
    yaml_stream_start_event_initialize(&e, YAML_UTF8_ENCODING);
    Emit(e);
    yaml_document_start_event_initialize(&e, nullptr, nullptr, nullptr, 1);
    Emit(e);
    EmitNode(root);
    yaml_document_end_event_initialize(&e, 1);
    Emit(e);
    yaml_stream_end_event_initialize(&e);
    Emit(e);
    return out_;
  }

 private:
  void EmitNode(const Node& n) {
    yaml_event_t e;
    switch (n.kind) {
      case Node::Kind::Scalar: {
        // The style is a request: libyaml picks another where the value or place doesn't allow it,
        // as for literal text inside a flow mapping, which comes out double quoted.
        yaml_scalar_style_t style = YAML_ANY_SCALAR_STYLE;
        if (n.style == Node::Style::Quoted) style = YAML_SINGLE_QUOTED_SCALAR_STYLE;
        if (n.style == Node::Style::Literal) style = YAML_LITERAL_SCALAR_STYLE;
        if (n.style == Node::Style::Plain) style = YAML_PLAIN_SCALAR_STYLE;
        // The cast only satisfies libyaml's signature; it copies the value and leaves the node
        // unchanged.
        auto* v = reinterpret_cast<yaml_char_t*>(const_cast<char*>(n.value.data()));
        yaml_scalar_event_initialize(&e, nullptr, nullptr, v, static_cast<int>(n.value.size()), 1,
                                     1, style);
        Emit(e);
        return;
      }
      case Node::Kind::Sequence:
        yaml_sequence_start_event_initialize(
            &e, nullptr, nullptr, 1, n.flow ? YAML_FLOW_SEQUENCE_STYLE : YAML_BLOCK_SEQUENCE_STYLE);
        Emit(e);
        for (const Node& item : n.items) EmitNode(item);
        yaml_sequence_end_event_initialize(&e);
        Emit(e);
        return;
      case Node::Kind::Mapping:
        yaml_mapping_start_event_initialize(
            &e, nullptr, nullptr, 1, n.flow ? YAML_FLOW_MAPPING_STYLE : YAML_BLOCK_MAPPING_STYLE);
        Emit(e);
        // Key and value go out as alternating events, which is how libyaml tells them apart.
        for (const auto& [key, value] : n.pairs) {
          EmitNode(key);
          EmitNode(value);
        }
        yaml_mapping_end_event_initialize(&e);
        Emit(e);
        return;
    }
  }

  // yaml_emitter_emit takes over the event even when it fails, so callers reuse the variable
  // without deleting it.
  void Emit(yaml_event_t& e) {
    if (!yaml_emitter_emit(&emitter_, &e))
      throw std::runtime_error(std::string("cannot write YAML: ") +
                               (emitter_.problem ? emitter_.problem : "unknown problem"));
  }

  // Called with one buffer's worth at a time, hence the append; returning 1 reports success.
  static int Write(void* self, unsigned char* buffer, size_t size) {
    static_cast<Emitter*>(self)->out_.append(reinterpret_cast<const char*>(buffer), size);
    return 1;
  }

  yaml_emitter_t emitter_;
  std::string out_;
};

}  // namespace

Document ParseYaml(const std::string& file, const std::string& text) {
  Document doc;
  doc.file = file;
  // The source lines are kept beside the tree; a node's line counts from 1, so its text is at
  // lines[line - 1].
  doc.lines = SplitLines(text);
  Parser parser(file, text);
  doc.root = parser.ParseDocument();
  return doc;
}

std::string EmitYaml(const Node& root) {
  // A new emitter for each call, since out_ only grows.
  Emitter emitter;
  return emitter.Run(root);
}

}  // namespace plove::toolkit
