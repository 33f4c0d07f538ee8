#[vexil(serialize_all = "title_case")]
enum T { camelCase, PascalCase, snake_case, Two2Words, a }
