enum r#enum { r#type, r#match = 4, r#struct(u8) }
